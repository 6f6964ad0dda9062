// The month designation dialog driven as a user drives it, offscreen at 96 dpi on a fixed date:
// its warnings, corrections and jumps.
#include "calendar_settings.h"
#include "clock.h"
#include "masked_digit_edit.h"
#include "pelnor_desig.h"
#include "pelnor_mod.h"
#include "temp_home.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// What a message box showed: "title|icon|buttons|text".
struct Shown {
    QString box;
};

// Answers the next modal dialog (a message box) with OK once it is up, noting what it showed.
void AnswerNextMessage(Shown& shown) {
    // The offscreen platform cannot size a window by its hints, and says so as the box opens.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        shown.box = QStringLiteral("%1|%2|%3|%4")
                        .arg(box->windowTitle())
                        .arg(box->icon() == QMessageBox::Warning ? "warning" : "other")
                        .arg(box->buttons().size())
                        .arg(box->text());
        box->button(QMessageBox::Ok)->click();
    });
    poll->start();
}

} // namespace

class TestPelnorDesig : public QObject {
    Q_OBJECT
    TempHome home_;
    QTemporaryDir programDir_;
    FixedClock clock_{QDate(2001, 3, 15)};
    std::unique_ptr<PelnorMod> mod_;
    std::vector<MonthGrid> rendered_;

    PelnorDesig* Designate() {
        // The offscreen platform has no stacking, and says so when a tool window comes up.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        ShowPelnorDesig(*mod_);
        PelnorDesig* dialog = LoadedPelnorDesig();
        if (dialog && !QTest::qWaitForWindowActive(dialog)) {
            qWarning("the designation dialog did not become active");
        }
        return dialog;
    }
    static bool Unloaded() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return LoadedPelnorDesig() == nullptr;
    }
    static void Type(QWidget* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->height() / 2));
        QTest::keyClicks(field, text);
    }
    // Types the year and the month, moving from one field to the other by Tab.
    static void Enter(PelnorDesig* dialog, const QString& year, const QString& month) {
        Type(dialog->MaskEdBox1(), year);
        QTest::keyClick(dialog->MaskEdBox1(), Qt::Key_Tab);
        QTest::keyClicks(dialog->MaskEdBox2(), month);
    }
    QString Title() const { return rendered_.empty() ? QString() : rendered_.back().title.caption; }

private slots:
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        clock_.Set(QDate(2001, 3, 15));
        QFile::remove(programDir_.filePath(QStringLiteral("PelnorHD.Dat")));
        mod_ = std::make_unique<PelnorMod>(clock_, programDir_.path());
        rendered_.clear();
        connect(mod_.get(), &PelnorMod::MonthRendered, this,
                [this](const MonthGrid& grid) { rendered_.push_back(grid); });
        mod_->LoadHolidays();
        mod_->ShowCurrentMonth();
    }
    void cleanup() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete LoadedPelnorDesig();
        mod_.reset();
    }

    // The window as it opens: empty fields, the focus in the year field, and the focus order.
    void opening() {
        PelnorDesig* dialog = Designate();
        QCOMPARE(dialog->windowTitle(), "表示する月の指定");
        QCOMPARE(dialog->size(), QSize(167, 69));
        QCOMPARE(dialog->palette().color(QPalette::Window), QColor(128, 128, 255));
        QCOMPARE(dialog->MaskEdBox1()->displayText(), "____");
        QCOMPARE(dialog->MaskEdBox2()->displayText(), "__");
        QCOMPARE(QApplication::focusWidget(), dialog->MaskEdBox1());
        const QWidget* order[] = {dialog->MaskEdBox2(), dialog->cmdOK(), dialog->cmdCancel(),
                                  dialog->cmdThisMonth(), dialog->MaskEdBox1()};
        for (const QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Only digits go in, four and two of them.
        Type(dialog->MaskEdBox1(), QStringLiteral("2a0-01x99"));
        QCOMPARE(dialog->MaskEdBox1()->Value(), "2001");
        Type(dialog->MaskEdBox2(), QStringLiteral("123"));
        QCOMPARE(dialog->MaskEdBox2()->Value(), "12");
    }

    // A field left empty: the warning, and the dialog stays with what was typed.
    void incompleteInput_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::newRow("both empty") << ""
                                    << "";
        QTest::newRow("year only") << "2001"
                                   << "";
        QTest::newRow("month only") << ""
                                    << "7";
    }
    void incompleteInput() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        PelnorDesig* dialog = Designate();
        Enter(dialog, year, month);
        Shown shown;
        AnswerNextMessage(shown);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(shown.box, "Pelnor|warning|1|入力が不完全です。");
        QCOMPARE(LoadedPelnorDesig(), dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->MaskEdBox1()->Value(), year);
        QCOMPARE(dialog->MaskEdBox2()->Value(), month);
        QCOMPARE(rendered_.size(), size_t{1});
    }

    // The month field corrected on leaving it (the rules themselves: tst_memorial_entry).
    void monthCorrections_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("13") << "13"
                            << "12";
        QTest::newRow("7") << "7"
                           << "7";
    }
    void monthCorrections() {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        PelnorDesig* dialog = Designate();
        Type(dialog->MaskEdBox2(), typed);
        QTest::keyClick(dialog->MaskEdBox2(), Qt::Key_Tab);
        QCOMPARE(dialog->MaskEdBox2()->Value(), left);
    }

    // OK from the keyboard and the mouse: the jump is the plain count of months from the month
    // shown; the holidays are read again first.
    void jumps_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("offsetBefore");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<bool>("enterInMonth"); // else: a click on OK
        QTest::addColumn<int>("offsetAfter");
        QTest::addColumn<QString>("title");
        const QDate march15(2001, 3, 15);
        QTest::newRow("the month shown") << march15 << 0 << "2001"
                                         << "3" << false << 0 << "2001  March";
        QTest::newRow("several years back") << march15 << 0 << "1990"
                                            << "5" << false << -130 << "1990  May";
        QTest::newRow("from a month reached by the menu") << march15 << 5 << "2001"
                                                          << "9" << false << 6 << "2001  September";
        QTest::newRow("the 31st to a 30-day month") << QDate(2001, 1, 31) << 0 << "2001"
                                                    << "4" << false << 3 << "2001  April";
        QTest::newRow("the 31st to February") << QDate(2001, 1, 31) << 0 << "2001"
                                              << "02" << true << 1 << "2001  February";
        QTest::newRow("Enter with 13 in the month field") << march15 << 0 << "2001"
                                                          << "13" << true << 9 << "2001  December";
        QTest::newRow("Enter with 00 in the month field") << march15 << 0 << "2002"
                                                          << "00" << true << 10 << "2002  January";
        QTest::newRow("a three-digit year") << march15 << 0 << "999"
                                            << "1" << false << -12026 << "0999  January";
        QTest::newRow("the last month shown") << march15 << 0 << "9999"
                                              << "12" << true << 95985 << "9999  December";
    }
    void jumps() {
        QFETCH(QDate, today);
        QFETCH(int, offsetBefore);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(bool, enterInMonth);
        QFETCH(int, offsetAfter);
        QFETCH(QString, title);
        clock_.Set(today);
        mod_->settings.holidayRules = HolidayRules::Table; // the file's names on the 1st of January
        QVERIFY(mod_->ShowMonthOffset(offsetBefore));
        PelnorDesig* dialog = Designate();
        Enter(dialog, year, month);
        // A holiday written meanwhile shows: the holidays were read again.
        QFile file(programDir_.filePath(QStringLiteral("PelnorHD.Dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int m = 1; m <= 12; ++m) {
            QVERIFY(file.write(QStringLiteral("%1,1,新しい日\n").arg(m).toUtf8()) > 0);
        }
        file.close();
        rendered_.clear();
        if (enterInMonth) {
            QTest::keyClick(dialog->MaskEdBox2(), Qt::Key_Return);
        } else {
            QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        }
        QVERIFY(Unloaded());
        QCOMPARE(mod_->MonthOffset(), offsetAfter);
        QCOMPARE(rendered_.size(), size_t{1});
        QCOMPARE(Title(), title);
        const auto first = std::find_if(rendered_.back().days.begin(), rendered_.back().days.end(),
                                        [](const DayCell& cell) { return cell.day == 1; });
        QCOMPARE(first->tooltip, "新しい日");
    }

    // A year the calendar cannot show is refused; the display stays as it was.
    void yearTheCalendarCannotShow() {
        QVERIFY(mod_->ShowMonthOffset(-2));
        rendered_.clear();
        PelnorDesig* dialog = Designate();
        Enter(dialog, QStringLiteral("0"), QStringLiteral("1"));
        Shown shown;
        AnswerNextMessage(shown);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(shown.box, "Pelnor|warning|1|1年から9999年までの年を入力してください。");
        QVERIFY(dialog->isVisible());
        QCOMPARE(mod_->MonthOffset(), -2);
        QVERIFY(rendered_.empty());
    }

    // 今月 goes back to the current month with today marked; by hand the same.
    void thisMonth_data() {
        QTest::addColumn<bool>("byHand");
        QTest::newRow("今月") << false;
        QTest::newRow("the current month typed") << true;
    }
    void thisMonth() {
        QFETCH(bool, byHand);
        QVERIFY(mod_->ShowMonthOffset(-130));
        PelnorDesig* dialog = Designate();
        if (byHand) {
            Enter(dialog, QStringLiteral("2001"), QStringLiteral("3"));
            QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        } else {
            Type(dialog->MaskEdBox1(), QStringLiteral("1999")); // not read
            QTest::mouseClick(dialog->cmdThisMonth(), Qt::LeftButton);
        }
        QVERIFY(Unloaded());
        QCOMPARE(mod_->MonthOffset(), 0);
        QCOMPARE(Title(), "2001  March");
        const auto today = std::find_if(rendered_.back().days.begin(), rendered_.back().days.end(),
                                        [](const DayCell& cell) { return cell.day == 15; });
        QVERIFY(today->bold);
    }

    // Cancel, Esc and the close box change nothing; the next showing starts empty.
    void leaving_data() {
        QTest::addColumn<int>("how"); // 0 Cancel, 1 Esc, 2 close box
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void leaving() {
        QFETCH(int, how);
        PelnorDesig* dialog = Designate();
        Enter(dialog, QStringLiteral("1990"), QStringLiteral("5"));
        if (how == 0) {
            QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
        } else if (how == 1) {
            QTest::keyClick(dialog->MaskEdBox2(), Qt::Key_Escape);
        } else {
            QVERIFY(dialog->close());
        }
        QVERIFY(Unloaded());
        QCOMPARE(mod_->MonthOffset(), 0);
        QCOMPARE(rendered_.size(), size_t{1});
        dialog = Designate();
        QCOMPARE(dialog->MaskEdBox1()->Value(), QString());
        QCOMPARE(dialog->MaskEdBox2()->Value(), QString());
        QCOMPARE(QApplication::focusWidget(), dialog->MaskEdBox1());
    }

    // The command while the dialog is open brings that one forward with what was typed.
    void designateAgainKeepsTheFields() {
        PelnorDesig* first = Designate();
        Enter(first, QStringLiteral("1990"), QStringLiteral("5"));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(Designate(), first);
        QCOMPARE(first->MaskEdBox1()->Value(), "1990");
        QCOMPARE(QApplication::activeWindow(), first);
    }

    // Loaded at the first command: after a month change and a settings change made elsewhere
    // it opens empty, and its jump draws with the settings of now.
    void firstOpeningAfterChangesElsewhere() {
        QVERIFY(mod_->ShowMonthOffset(-4));
        CalendarSettings japanese = mod_->settings;
        japanese.bJapanese.at(1) = true;
        mod_->UpdateSettings(japanese);
        QVERIFY(LoadedPelnorDesig() == nullptr);
        PelnorDesig* dialog = Designate();
        QCOMPARE(dialog->MaskEdBox1()->Value(), QString());
        QCOMPARE(dialog->MaskEdBox2()->Value(), QString());
        Enter(dialog, QStringLiteral("2001"), QStringLiteral("1"));
        QTest::keyClick(dialog->MaskEdBox2(), Qt::Key_Return);
        QVERIFY(Unloaded());
        QCOMPARE(mod_->MonthOffset(), -2);
        QCOMPARE(Title(), "平成13年  1月");
    }

    // Loaded hidden at start; quitting takes it along.
    void loadedHiddenThenQuit() {
        PelnorDesig& loaded = LoadPelnorDesig(*mod_);
        QVERIFY(!loaded.isVisible());
        QCOMPARE(Designate(), &loaded);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(LoadedPelnorDesig() == nullptr);
    }
};

QTEST_MAIN(TestPelnorDesig)
#include "tst_pelnor_desig.moc"
