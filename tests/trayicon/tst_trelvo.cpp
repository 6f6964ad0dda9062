// The Trelvo library as the calendar uses it: registered in a private registry, clsTrelvo
// created by its class id, its methods called by name or dispatch id. A recorder stands in for
// the notification area and keeps every request with the 88 bytes it received; one test runs
// against the desktop's own notification area.
#include "component/component_activation.h"
#include "component/component_loader.h"
#include "component/dispatch.h"
#include "notification_area.h"
#include "private_copy.h"
#include "temp_home.h"
#include "window_handles.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const QString kTrelvoLibrary = PrivateCopyOf(QStringLiteral(TRELVO_LIBRARY_PATH));
const QString kClassId = QStringLiteral("{cf6b2ed8-e182-486c-8ab5-70f39f688cda}");

constexpr qint32 kWindowA = 0x00012345;
constexpr qint32 kIconA = 0x00ABCDEF;
constexpr qint32 kWindowB = 0x00054321;
constexpr qint32 kIconB = 0x00012ABC;

// cbSize 88, hWnd, uID 1, uFlags 7, uCallbackMessage 519, hIcon; little-endian.
const QByteArray kHeaderA = QByteArray::fromHex("58000000"
                                                "45230100"
                                                "01000000"
                                                "07000000"
                                                "07020000"
                                                "efcdab00");
const QByteArray kHeaderB = QByteArray::fromHex("58000000"
                                                "21430500"
                                                "01000000"
                                                "07000000"
                                                "07020000"
                                                "bc2a0100");
const QByteArray kHeaderOfStartUp = QByteArray::fromHex("58000000"
                                                        "00000000"
                                                        "01000000"
                                                        "07000000"
                                                        "07020000"
                                                        "00000000");

const QString k63 =
    QStringLiteral("012345678901234567890123456789012345678901234567890123456789abc");

QByteArray Spaces(qsizetype count) {
    return QByteArray(count, ' ');
}

// Text bytes with their NUL, as one literal.
QByteArray WithNul(const char* text) {
    return QByteArray(text) + '\0';
}

struct ShellRequest {
    quint32 message = 0;
    QByteArray record;
};

// The notification area's stand-in: keeps the requests, answers as told.
struct Recorder {
    std::mutex lock;
    std::vector<ShellRequest> requests;
    std::vector<bool> answers; // taken one per request; true once they run out
};
Recorder recorder;

bool RecordRequest(quint32 message, QByteArrayView record) {
    const std::lock_guard<std::mutex> guard(recorder.lock);
    recorder.requests.push_back({message, record.toByteArray()});
    if (recorder.answers.empty()) {
        return true;
    }
    const bool answer = recorder.answers.front();
    recorder.answers.erase(recorder.answers.begin());
    return answer;
}

std::vector<ShellRequest> Requests() {
    const std::lock_guard<std::mutex> guard(recorder.lock);
    return recorder.requests;
}

void ForgetRequests() {
    const std::lock_guard<std::mutex> guard(recorder.lock);
    recorder.requests.clear();
    recorder.answers.clear();
}

// The window a notification reaches: keeps the presses it gets.
class PressLog : public QWidget {
public:
    struct Press {
        Qt::MouseButton button;
        QPointF position;
    };
    std::vector<Press> presses;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        presses.push_back({event->button(), event->position()});
    }
};

} // namespace

class TestTrelvo : public QObject {
    Q_OBJECT

private:
    TempHome home_;
    NotificationAreaCall desktopCall_ = nullptr;
    std::unique_ptr<QObject> tray_;

    // The helpers hand back whether the call went through, with the reason on stderr, for
    // the test to check.
    static std::unique_ptr<QObject> NewTrayObject() {
        const Activation made = CreateObject(kClassId);
        if (made.object == nullptr) {
            qWarning("%s", qUtf8Printable(made.error));
        }
        return std::unique_ptr<QObject>(made.object);
    }
    static bool Call(QObject& object, const QString& method, QVariantList& args) {
        const DispatchResult result = InvokeMethod(object, method, args);
        if (!result.ok) {
            qWarning("%s", qUtf8Printable(result.error));
        }
        return result.ok && !result.value.isValid();
    }
    static bool Call(QObject& object, const QString& method, QVariantList&& args = {}) {
        return Call(object, method, args);
    }
    // SetIcon(window, icon, tips); tips then holds what came back.
    static bool SetIcon(QObject& object, qint32 window, qint32 icon, QString& tips) {
        QVariantList args{window, icon, tips};
        const bool ok = Call(object, QStringLiteral("SetIcon"), args);
        tips = args.at(2).toString();
        return ok;
    }
    static bool SetIcon(QObject& object, qint32 window, qint32 icon, const QString& tips) {
        QString changed = tips;
        return SetIcon(object, window, icon, changed);
    }

private slots:
    void initTestCase() {
        QString error;
        const ComponentLibrary* trelvo = LoadComponentLibrary(kTrelvoLibrary, &error);
        QVERIFY2(trelvo != nullptr, qUtf8Printable(error));
        QCOMPARE(trelvo->registerServer(), kResultOk);
        desktopCall_ = ReplaceNotificationAreaCall(&RecordRequest);
    }

    void init() {
        tray_ = NewTrayObject();
        QVERIFY(tray_ != nullptr);
        ForgetRequests();
    }
    void cleanup() { tray_.reset(); }

    void createdByProgIdToo() {
        const Activation made = CreateObject(QStringLiteral("Trelvo.clsTrelvo"));
        QVERIFY2(made.object != nullptr, qUtf8Printable(made.error));
        QCOMPARE(DeclaredClassId(*made.object), kClassId);
        delete made.object;
    }

    // The record SetIcon sends for a tooltip, and the tooltip the caller gets back. The delete
    // that follows describes the same icon.
    void setIconRecord_data() {
        QTest::addColumn<QString>("tips");
        QTest::addColumn<QString>("handedBack");
        QTest::addColumn<QByteArray>("tipBytes");

        QTest::newRow("the calendar's")
            << QStringLiteral("VantuPelnor") << QStringLiteral("VantuPelnor")
            << WithNul("VantuPelnor") + Spaces(52);
        QTest::newRow("63 characters stay whole")
            << k63 << k63
            << WithNul("012345678901234567890123456789012345678901234567890123456789abc");
        QTest::newRow("64 characters are cut to 63")
            << k63 + QStringLiteral("d") << k63
            << WithNul("012345678901234567890123456789012345678901234567890123456789abc");
        QTest::newRow("a long text is cut from its trimmed form")
            << QStringLiteral("   ") + k63 + QStringLiteral("XYZ   ") << k63
            << WithNul("012345678901234567890123456789012345678901234567890123456789abc");
        QTest::newRow("a short text keeps its surrounding spaces")
            << QStringLiteral("  Pelnor  ") << QStringLiteral("  Pelnor  ")
            << WithNul("  Pelnor  ") + Spaces(53);
        QTest::newRow("empty") << QString() << QString() << WithNul("") + Spaces(63);
        QTest::newRow("Japanese in code page 932")
            << QStringLiteral("ペルノア暦") << QStringLiteral("ペルノア暦")
            << WithNul("\x83\x79\x83\x8b\x83\x6d\x83\x41\x97\xef") + Spaces(53);
        QTest::newRow("63 double-byte characters keep the 31 that fit")
            << QStringLiteral("あ").repeated(63) << QStringLiteral("あ").repeated(63)
            << QByteArray("\x82\xa0").repeated(31) + '\0' + Spaces(1);
        QTest::newRow("a double-byte character is never split at byte 63")
            << QStringLiteral("ab") + QStringLiteral("あ").repeated(40)
            << QStringLiteral("ab") + QStringLiteral("あ").repeated(40)
            << QByteArray("ab") + QByteArray("\x82\xa0").repeated(30) + '\0' + Spaces(1);
        QTest::newRow("over 63 with its spaces gives up trailing ones")
            << QString(60, 'x') + QString(5, ' ') << QString(60, 'x') + QString(5, ' ')
            << QByteArray(60, 'x') + Spaces(3) + '\0';
        QTest::newRow("then leading ones") << QString(3, ' ') + QString(61, 'y') + QString(2, ' ')
                                           << QString(3, ' ') + QString(61, 'y') + QString(2, ' ')
                                           << Spaces(2) + QByteArray(61, 'y') + '\0';
        QTest::newRow("full-width spaces are trimmed")
            << QStringLiteral("\u3000\u3000") + QString(64, 'z') << QString(63, 'z')
            << QByteArray(63, 'z') + '\0';
        QTest::newRow("a short text keeps its full-width spaces")
            << QStringLiteral("\u3000暦\u3000") << QStringLiteral("\u3000暦\u3000")
            << WithNul("\x81\x40\x97\xef\x81\x40") + Spaces(57);
        QTest::newRow("characters without a code page form become ?")
            << QStringLiteral("Snow \u2603 \U0001F642") << QStringLiteral("Snow \u2603 \U0001F642")
            << WithNul("Snow ? ?") + Spaces(55);
        QTest::newRow("the cut never splits a surrogate pair")
            << QString(62, 'w') + QStringLiteral("\U0001F642w") << QString(62, 'w')
            << QByteArray(62, 'w') + '\0' + Spaces(1);
    }
    void setIconRecord() {
        QFETCH(QString, tips);
        QFETCH(QString, handedBack);
        QFETCH(QByteArray, tipBytes);
        QCOMPARE(tipBytes.size(), 64); // the row itself

        QVERIFY(SetIcon(*tray_, kWindowA, kIconA, tips));
        QCOMPARE(tips, handedBack);
        QVERIFY(Call(*tray_, QStringLiteral("ReleaseIcon")));

        const std::vector<ShellRequest> requests = Requests();
        QCOMPARE(requests.size(), 2u);
        QCOMPARE(requests[0].message, 0u); // NIM_ADD
        QCOMPARE(requests[0].record, kHeaderA + tipBytes);
        QCOMPARE(requests[1].message, 2u); // NIM_DELETE
        QCOMPARE(requests[1].record, kHeaderA + tipBytes);
    }

    // Any non-zero flag replaces window, icon and tooltip together; 0 sends the record as it is.
    void customizeIcon_data() {
        QTest::addColumn<qint16>("flag");
        QTest::addColumn<bool>("changes");
        QTest::newRow("0") << qint16(0) << false;
        QTest::newRow("1") << qint16(1) << true;
        QTest::newRow("2") << qint16(2) << true;
        QTest::newRow("4") << qint16(4) << true;
        QTest::newRow("-1") << qint16(-1) << true;
    }
    void customizeIcon() {
        QFETCH(qint16, flag);
        QFETCH(bool, changes);
        QVERIFY(SetIcon(*tray_, kWindowA, kIconA, QStringLiteral("Before")));
        const QString longTips = QStringLiteral("  ") + k63 + QStringLiteral("overflow");
        QVariantList args{flag, kWindowB, kIconB, longTips};
        QVERIFY(Call(*tray_, QStringLiteral("CustomizeIcon"), args));

        const std::vector<ShellRequest> requests = Requests();
        QCOMPARE(requests.size(), 2u);
        QCOMPARE(requests[1].message, 1u); // NIM_MODIFY
        if (changes) {
            QCOMPARE(args.at(3).toString(), k63);
            QCOMPARE(
                requests[1].record,
                kHeaderB +
                    WithNul("012345678901234567890123456789012345678901234567890123456789abc"));
        } else {
            QCOMPARE(args.at(3).toString(), longTips);
            QCOMPARE(requests[1].record, kHeaderA + WithNul("Before") + Spaces(57));
        }
    }

    // As on the calendar's quit: the second call finds no icon, and nothing is reported.
    void releaseIconTwice() {
        QVERIFY(SetIcon(*tray_, kWindowA, kIconA, QStringLiteral("VantuPelnor")));
        recorder.answers = {true, true, false};
        QVERIFY(Call(*tray_, QStringLiteral("ReleaseIcon")));
        QVERIFY(Call(*tray_, QStringLiteral("ReleaseIcon")));

        const std::vector<ShellRequest> requests = Requests();
        QCOMPARE(requests.size(), 3u);
        for (size_t i : {1u, 2u}) {
            QCOMPARE(requests[i].message, 2u);
            QCOMPARE(requests[i].record, kHeaderA + WithNul("VantuPelnor") + Spaces(52));
        }
    }

    // Each thread has its own record from its own start-up: a thread that never set an icon
    // sends window 0, icon 0 and the empty tooltip of 64 NULs, whatever other threads did.
    void releaseIconBeforeAnySetIconOnTheThread() {
        QVERIFY(SetIcon(*tray_, kWindowA, kIconA, QStringLiteral("main thread")));
        bool called = false;
        std::thread worker([&called] {
            std::unique_ptr<QObject> tray = NewTrayObject();
            called = tray != nullptr && Call(*tray, QStringLiteral("ReleaseIcon"));
        });
        worker.join();
        QVERIFY(called);

        const std::vector<ShellRequest> requests = Requests();
        QCOMPARE(requests.size(), 2u);
        QCOMPARE(requests[1].message, 2u);
        QCOMPARE(requests[1].record, kHeaderOfStartUp + QByteArray(64, '\0'));
    }

    // The record is changed before the shell answers and stays changed when it refuses.
    void refusedSetIconStaysInTheRecord() {
        recorder.answers = {false};
        QVERIFY(SetIcon(*tray_, kWindowB, kIconB, QStringLiteral("refused")));
        QVERIFY(Call(*tray_, QStringLiteral("ReleaseIcon")));

        const std::vector<ShellRequest> requests = Requests();
        QCOMPARE(requests.size(), 2u);
        QCOMPARE(requests[1].record, kHeaderB + WithNul("refused") + Spaces(56));
    }

    // One record for all objects of a thread; letting an object go removes nothing.
    void objectsShareTheThreadsRecord() {
        std::unique_ptr<QObject> second = NewTrayObject();
        QVERIFY(second != nullptr);
        QVERIFY(SetIcon(*tray_, kWindowA, kIconA, QStringLiteral("first")));
        QVERIFY(SetIcon(*second, kWindowB, kIconB, QStringLiteral("second")));
        second.reset();
        QVERIFY(Call(*tray_, QStringLiteral("ReleaseIcon")));

        const std::vector<ShellRequest> requests = Requests();
        QCOMPARE(requests.size(), 3u);
        QCOMPARE(requests[2].message, 2u);
        QCOMPARE(requests[2].record, kHeaderB + WithNul("second") + Spaces(57));
    }

    void dispatchIds() {
        QVariantList set{kWindowA, kIconA, QStringLiteral("by id")};
        QVERIFY(InvokeMethod(*tray_, 0x60030000, set).ok);
        QVariantList customize{qint16(1), kWindowB, kIconB, QStringLiteral("changed")};
        QVERIFY(InvokeMethod(*tray_, 0x60030002, customize).ok);
        QVERIFY(InvokeMethod(*tray_, 0x60030001).ok);

        const std::vector<ShellRequest> requests = Requests();
        QCOMPARE(requests.size(), 3u);
        QCOMPARE(requests[0].message, 0u);
        QCOMPARE(requests[0].record, kHeaderA + WithNul("by id") + Spaces(58));
        QCOMPARE(requests[1].message, 1u);
        QCOMPARE(requests[1].record, kHeaderB + WithNul("changed") + Spaces(56));
        QCOMPARE(requests[2].message, 2u);
    }

    // The whole way with the desktop's notification area (offscreen: one without a tray, which
    // says so once): the icon with its tooltip, a right press on it reaching the window as a
    // middle press at x = 516, and the icon gone after the first of two ReleaseIcon calls.
    void withTheDesktopsNotificationArea() {
        ReplaceNotificationAreaCall(desktopCall_);
        const auto recordAgain = qScopeGuard([] { ReplaceNotificationAreaCall(&RecordRequest); });
        QTest::ignoreMessage(QtWarningMsg, "this desktop has no notification area: its icons "
                                           "show when one appears");

        PressLog window;
        QPixmap image(16, 16);
        image.fill(Qt::darkRed);
        const QIcon icon(image);
        // The handles go as the table gives them, unsigned, as the calendar passes them.
        const quint32 windowHandle = WindowHandleOf(&window);
        QVariantList args{windowHandle, IconHandleOf(icon), QStringLiteral("VantuPelnor")};
        QVERIFY(Call(*tray_, QStringLiteral("SetIcon"), args));

        QSystemTrayIcon* shown = NotifyIconOf(windowHandle, 1);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->toolTip(), QStringLiteral("VantuPelnor"));
        QCOMPARE(shown->icon().cacheKey(), icon.cacheKey());
        emit shown->activated(QSystemTrayIcon::Context);
        QTRY_COMPARE(window.presses.size(), 1u);
        QCOMPARE(window.presses[0].button, Qt::MiddleButton);
        QCOMPARE(window.presses[0].position, QPointF(516, 0));

        QVERIFY(Call(*tray_, QStringLiteral("ReleaseIcon")));
        QCOMPARE(NotifyIconOf(windowHandle, 1), nullptr);
        QVERIFY(Call(*tray_, QStringLiteral("ReleaseIcon")));
    }
};

QTEST_MAIN(TestTrelvo)
#include "tst_trelvo.moc"
