/*
 * Finds the HTML help document for a help file, reorders it for the reader's language, and shows
 * it in one shared viewer window. ShowHelp makes the viewer on first use, then on each call finds
 * the document with HelpDocumentFor, reads it, and passes its text through HelpInLanguage. The
 * viewer is held in g_viewer, which becomes null once a closed viewer deletes itself, so the next
 * call makes a new one.
 */
#include "help_window.h"

#include "window_log.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>

namespace {

constexpr int kHelpWidth = 640;
constexpr int kHelpHeight = 560;

// Guarded pointer: after WA_DeleteOnClose destroys a closed viewer it reads null, and that is what
// makes ShowHelp build a fresh window.
QPointer<QTextBrowser> g_viewer;

} // namespace

QString HelpDocumentFor(const QString& helpFile, const QString& programDir) {
    // completeBaseName drops only the last suffix, so "Pelnor.hlp" becomes "Pelnor.html".
    const QString name = QFileInfo(helpFile).completeBaseName() + QStringLiteral(".html");
    const QString beside = programDir + u'/' + name;
    if (QFileInfo(beside).isFile()) {
        return beside;
    }
    const QString installed = programDir + u'/' + QLatin1StringView(PELNOR_DATA_DIR) + u'/' + name;
    if (QFileInfo(installed).isFile()) {
        // cleanPath folds any "." or ".." segments that the relative data folder adds.
        return QDir::cleanPath(installed);
    }
    const QString located = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                   QStringLiteral("pelnor/") + name);
    // With no copy found, the path beside the program is returned, so the missing-document message
    // names that path.
    return located.isEmpty() ? beside : located;
}

QString HelpInLanguage(const QString& html, InterfaceLanguage language) {
    if (language == InterfaceLanguage::Japanese) {
        return html;
    }
    static constexpr QStringView kBodyStart = u"<body>";
    const qsizetype japanese = html.indexOf(kBodyStart);
    const qsizetype english = html.indexOf(u"<h1 id=\"english\">");
    // The last <hr> before the English heading ends the Japanese part; -1 when there is no
    // heading.
    const qsizetype rule = english < 0 ? -1 : html.lastIndexOf(u"<hr>", english);
    const qsizetype bodyEnd = html.lastIndexOf(u"</body>");
    // A missing body start or heading gives rule -1 or less than japanese, and a heading after
    // </body> also fails, so any such document comes back unchanged.
    if (japanese < 0 || rule < japanese || english > bodyEnd) {
        return html;
    }
    const qsizetype japaneseStart = japanese + kBodyStart.size();
    // "<body>J<hr><h1 id=\"english\">E</body>" becomes "<body><h1 id=\"english\">E<hr>J</body>":
    // the original rule is dropped and a new one joins the two parts.
    return html.first(japaneseStart) + html.sliced(english, bodyEnd - english) +
           QStringLiteral("<hr>") + html.sliced(japaneseStart, rule - japaneseStart) +
           html.sliced(bodyEnd);
}

QWidget* ShowHelp(const QString& helpFile, const QString& programDir) {
    if (g_viewer.isNull()) {
        // A window of its own, not a child of the calendar: the window manager would keep a
        // child of a desktop window down with it.
        g_viewer = new QTextBrowser;
        // The static initializer connects the quit handler once, however many viewers are made; it
        // deletes whichever viewer is live at quit, and deleting null does nothing.
        static const bool deletedAtExit = [] {
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                             [] { delete g_viewer.data(); });
            return true;
        }();
        Q_UNUSED(deletedAtExit);
        g_viewer->setAttribute(Qt::WA_DeleteOnClose);
        g_viewer->setOpenExternalLinks(true);
        g_viewer->resize(kHelpWidth, kHelpHeight);
    }
    const QString document = HelpDocumentFor(helpFile, programDir);
    g_viewer->setWindowTitle(QCoreApplication::translate("HelpWindow", "Pelnor ヘルプ"));
    QFile file(document);
    if (file.open(QIODevice::ReadOnly)) {
        // Relative links and images in the document resolve from its own folder.
        g_viewer->document()->setBaseUrl(QUrl::fromLocalFile(document));
        g_viewer->setHtml(
            HelpInLanguage(QString::fromUtf8(file.readAll()), DesktopInterfaceLanguage()));
    } else {
        qCWarning(lcWindow, "the help document %s is missing", qUtf8Printable(document));
        g_viewer->setPlainText(QStringLiteral("ヘルプが見つかりません: %1\nThe help document %1 "
                                              "is missing.")
                                   .arg(document));
    }
    g_viewer->moveCursor(QTextCursor::Start); // at its start, as a help file opens
    g_viewer->show();
    // Raised and activated on every call, so a viewer already open comes to the front.
    g_viewer->raise();
    g_viewer->activateWindow();
    return g_viewer;
}
