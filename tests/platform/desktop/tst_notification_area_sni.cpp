// The notification area on a desktop whose host speaks StatusNotifierItem over D-Bus (run on a
// private session bus and X display: dbus-run-session and x_desktop.sh). The test is the host:
// a StatusNotifierWatcher on a thread of its own, which the tray icon registers with, and the
// clicks a host turns into calls on the item. The host decides what a click means; its context
// request is the right press.
#include "middle_press_log.h"
#include "notification_area.h"
#include "window_handles.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QMouseEvent>
#include <QMutex>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QtEndian>
#include <vector>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");

// An 88-byte record with the flags for message, icon and tooltip and the callback message 519.
QByteArray Record(quint32 window, quint32 icon, const QByteArray& tip) {
    QByteArray bytes(88, '\0');
    const quint32 numbers[] = {88, window, 1, 7, 519, icon};
    for (int i = 0; i < 6; ++i) {
        qToLittleEndian(numbers[i], bytes.data() + 4 * i);
    }
    bytes.replace(24, tip.size(), tip);
    return bytes;
}

} // namespace

// The watcher a host runs: it says a host is there and keeps the items that register. Lives on
// its own thread, since Qt asks it synchronously from the user-interface thread. Its signals,
// which hosts watch, are left out: the test reads the items directly.
class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)

public:
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }
    QStringList RegisteredStatusNotifierItems() const {
        const QMutexLocker locker(&lock_);
        return items_;
    }

public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        const QMutexLocker locker(&lock_);
        items_ << service;
    }
    void RegisterStatusNotifierHost(const QString&) {}

private:
    mutable QMutex lock_;
    QStringList items_;
};

class TestNotificationAreaSni : public QObject {
    Q_OBJECT

private:
    QThread watcherThread_;
    Watcher* watcher_ = nullptr;
    QDBusConnection host_{QString()};

    // Calls the item as a host does, without blocking: the item answers on this thread.
    QDBusMessage CallItem(const QString& service, const QString& interface, const QString& method,
                          const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, kItemPath, interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = host_.asyncCall(call);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 10000)) {
            qWarning("%s.%s: no answer", qUtf8Printable(interface), qUtf8Printable(method));
            return {};
        }
        return pending.reply();
    }

    // The title of the item's tooltip: ToolTip is (icon name, images, title, text).
    QString ToolTipTitle(const QString& service) {
        const QDBusMessage reply =
            CallItem(service, QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("Get"), {kItemInterface, QStringLiteral("ToolTip")});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            qWarning("no ToolTip: %s", qUtf8Printable(reply.errorMessage()));
            return {};
        }
        const auto tooltip =
            reply.arguments().at(0).value<QDBusVariant>().variant().value<QDBusArgument>();
        QString iconName;
        QString title;
        QString text;
        tooltip.beginStructure();
        tooltip >> iconName;
        tooltip.beginArray();
        while (!tooltip.atEnd()) {
            int width = 0;
            int height = 0;
            QByteArray pixels;
            tooltip.beginStructure();
            tooltip >> width >> height >> pixels;
            tooltip.endStructure();
        }
        tooltip.endArray();
        tooltip >> title >> text;
        tooltip.endStructure();
        return title;
    }

private slots:
    // Before anything asks for a tray: Qt decides once per process whether a host is there.
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        host_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("host"));
        QVERIFY2(host_.isConnected(), qUtf8Printable(host_.lastError().message()));
        watcher_ = new Watcher;
        watcher_->moveToThread(&watcherThread_);
        connect(&watcherThread_, &QThread::finished, watcher_, &QObject::deleteLater);
        watcherThread_.start();
        QVERIFY(host_.registerObject(QStringLiteral("/StatusNotifierWatcher"), watcher_,
                                     QDBusConnection::ExportAllSlots |
                                         QDBusConnection::ExportAllProperties));
        QVERIFY(host_.registerService(kWatcherService));
        QVERIFY(NotificationAreaAvailable());
    }
    void cleanupTestCase() {
        host_.unregisterService(kWatcherService);
        host_.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        watcherThread_.quit();
        watcherThread_.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("host"));
    }

    void itemRegistersAndTheHostsClicksArrive() {
        MiddlePressLog window;
        QPixmap image(16, 16);
        image.fill(Qt::darkRed);
        const QIcon icon(image);
        const quint32 handle = WindowHandleOf(&window);
        QVERIFY(NotificationAreaRequest(0, Record(handle, IconHandleOf(icon), "VantuPelnor")));

        QTRY_COMPARE_WITH_TIMEOUT(watcher_->RegisteredStatusNotifierItems().size(), 1, 10000);
        const QString item = watcher_->RegisteredStatusNotifierItems().at(0);
        QCOMPARE(ToolTipTitle(item), QStringLiteral("VantuPelnor"));

        const struct {
            const char* method;
            int x;
        } clicks[] = {{"ContextMenu", 516}, {"Activate", 513}, {"SecondaryActivate", 519}};
        for (const auto& click : clicks) {
            window.middlePresses.clear();
            const QDBusMessage reply =
                CallItem(item, kItemInterface, QLatin1String(click.method), {40, 750});
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
            QTRY_COMPARE(window.middlePresses.size(), 1u);
            QCOMPARE(window.middlePresses[0], QPointF(click.x, 0));
        }

        QVERIFY(NotificationAreaRequest(2, Record(handle, 0, "")));
        QTRY_VERIFY(!host_.interface()->isServiceRegistered(item).value());
    }
};

QTEST_MAIN(TestNotificationAreaSni)
#include "tst_notification_area_sni.moc"
