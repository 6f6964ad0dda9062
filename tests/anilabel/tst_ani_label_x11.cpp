// AniLabel on a real X server with a window manager (run by x_desktop.sh): when the window
// manager minimises the window the control sits in, the control's timer stops, and restored
// it runs again. Offscreen, minimising is only Qt telling itself; here the state comes back
// from the window manager.
#include "ani_label.h"
#include "temp_home.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Asks the window manager, as a click on the window's title bar or taskbar button would.
bool Xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("xdotool %s failed: %s", qUtf8Printable(arguments.join(' ')),
                 qUtf8Printable(process.errorString() + process.readAllStandardError()));
        return false;
    }
    return true;
}

} // namespace

class TestAniLabelX11 : public QObject {
    Q_OBJECT

private:
    TempHome home_;

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void minimisedByTheWindowManager_data() {
        QTest::addColumn<bool>("moved");
        QTest::newRow("control made in its window") << false;
        // Moved out of a window that is then destroyed, into the one that is minimised.
        QTest::newRow("control moved from another window") << true;
    }
    void minimisedByTheWindowManager() {
        QFETCH(bool, moved);
        QWidget window;
        window.resize(300, 80);
        auto first = std::make_unique<QWidget>();
        auto* control = new AniLabel(moved ? first.get() : &window);
        if (moved) {
            first->show();
            QVERIFY(QTest::qWaitForWindowExposed(first.get()));
            control->setParent(&window);
            control->show();
            first.reset();
        }
        control->SetTimerInterval(10);
        control->SetText(QStringLiteral("AB"));
        control->SetAnimationStyle(AniLabel::AS_MARQUEE_L);
        const auto* timer = control->findChild<QTimer*>(QStringLiteral("Timer1"));
        const auto* label = control->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(timer && label);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(timer->isActive());
        QTRY_VERIFY(label->text() != QStringLiteral("AB"));

        const QString id = QString::number(window.winId());
        QVERIFY(Xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), id}));
        QTRY_VERIFY(window.isMinimized());
        QTRY_VERIFY(!timer->isActive());
        const QString stoppedAt = label->text();
        QTest::qWait(100);
        QCOMPARE(label->text(), stoppedAt);

        QVERIFY(Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id}));
        QTRY_VERIFY(!window.isMinimized());
        QTRY_VERIFY(timer->isActive());
        QTRY_VERIFY(label->text() != stoppedAt);
    }
};

QTEST_MAIN(TestAniLabelX11)
#include "tst_ani_label_x11.moc"
