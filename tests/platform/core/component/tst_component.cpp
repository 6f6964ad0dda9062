// Registration, activation and late-bound calls through the component layer, against the probe
// component library.
#include "component/class_factory.h"
#include "component/component_activation.h"
#include "component/component_loader.h"
#include "component/component_registry.h"
#include "component/component_server.h"
#include "component/dispatch.h"
#include "component/library_trust.h"
#include "private_copy.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace {

// The probe's class id, the same text as ProbeComponent's ClassId class info; activation tests
// compare DeclaredClassId of what they get against it.
constexpr char kProbeClassId[] = "{6f1d3a52-8c47-4e0b-9a61-2b7c5e0d4f11}";
// ImpostorComponent's class id. The library serves it, but its factory builds a ProbeComponent, so
// activating by this id must fail with a "declaring class id" error.
constexpr char kImpostorClassId[] = "{6f1d3a52-8c47-4e0b-9a61-2b7c5e0d4f12}";
// ProgId of ProbeComponent. CreateObject turns it into the class id through the registry's
// ClassIdOfProgId, which registrarRunsAsAProcess shows disappearing on unregistration.
constexpr char kProbeProgId[] = "PelnorTest.Probe";

// Tests load, register and copy the probe through this path rather than the build macro.
// registrationWritesTheRegistry expects the registry to hold its canonical form.
const QString kProbeLibrary = PrivateCopyOf(QStringLiteral(PROBE_LIBRARY_PATH));
// The registrar is only ever started as a separate process, in registrarRunsAsAProcess.
const QString kRegistrar = QStringLiteral(REGISTRAR_PATH);
// A library that exports none of the entry points. It is the "library without entry points" row,
// and the stand-alone file behind the link and CPU-variant tests, where it must never be loaded.
const QString kPlainLibrary = PrivateCopyOf(QStringLiteral(PLAIN_LIBRARY_PATH));

// Read, write and execute for the owner, with no group or other bits.
constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
// The owner bits plus Qt's User flags. Folders built from it get group or other write only when a
// data row adds those bits explicitly.
constexpr QFileDevice::Permissions kOwnerAll =
    kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

// Stands in for a library's entry point: RegisterServer registers the file that holds it.
ComResult TestEntryPoint() {
    return kResultOk;
}

} // namespace

// Receives the probe's events as a host form would, in slots named after the event.
class EventHost : public QObject {
    Q_OBJECT

public:
    // Counts calls to all three slots together, so a row expecting 0 proves that no slot ran at
    // all.
    int calls = 0;
    // Stays -1 until Probe_Counted runs; events() checks it only for the row connected to that
    // slot.
    int lastCount = -1;

public slots:
    // Takes only the first of Counted's two arguments (int, QString); the "by name" row shows that
    // ConnectEvent accepts a slot with fewer arguments than the event.
    void Probe_Counted(int count) {
        ++calls;
        lastCount = count;
    }
    // Takes no arguments; the "by dispatch id" row connects event id 1, which is Counted, to it.
    void Probe_Ping() { ++calls; }
    // Its QString parameter does not match Counted's leading int, so ConnectEvent must refuse it
    // with "cannot receive". A wrong connection would show as calls growing by the text length.
    void Probe_Wrong(const QString& text) { calls += int(text.size()); }
};

// Offers TakeWriteError, but with a result that cannot carry a refusal.
class MuteRefuser : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Level READ level WRITE setLevel)

public:
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }
    // Returns a plain int, so unaskableRefusalIsAnError expects PutProperty on Level to fail with
    // an error naming this method rather than report success.
    Q_INVOKABLE int TakeWriteError() { return 0; }

private:
    int level_ = 0;
};

class TestComponent : public QObject {
    Q_OBJECT

private:
    // Each test runs under this temporary home; registrationWritesTheRegistry checks that the
    // default registry file lies below it.
    TempHome home_;

    // Loads the probe library and runs its registerServer entry point. It returns null, with a
    // warning, if either step fails; initTestCase relies on this so later tests find the probe in
    // the default registry.
    const ComponentLibrary* RegisteredProbe() {
        QString error;
        const ComponentLibrary* library = LoadComponentLibrary(kProbeLibrary, &error);
        if (library == nullptr) {
            qWarning("%s", qUtf8Printable(error));
            return nullptr;
        }
        // A library that loads but fails to register still yields null.
        return Succeeded(library->registerServer()) ? library : nullptr;
    }

    // Activates by ProgId with no parent, so the caller owns the object through the returned
    // pointer. On failure it warns with the activation error and returns an empty pointer, which
    // the callers' QVERIFY(probe) turns into a test failure.
    std::unique_ptr<QObject> NewProbe() {
        const Activation made = CreateObject(QString::fromLatin1(kProbeProgId));
        if (made.object == nullptr) {
            qWarning("%s", qUtf8Printable(made.error));
        }
        return std::unique_ptr<QObject>(made.object);
    }

    // A copy of the probe library at folder/name, with the folder and the file given
    // permissions, registered in a registry of its own; returns that registry's path.
    QString RegistryForCopy(const QString& folder, QFileDevice::Permissions folderPermissions,
                            QFileDevice::Permissions filePermissions) {
        // The folder may already exist from an earlier row or test.
        QDir().mkpath(folder);
        const QString copy = folder + QStringLiteral("/libprobe_copy.so");
        // QFile::copy does not overwrite an existing file, so a leftover copy is removed first.
        QFile::remove(copy);
        // Folder permissions are applied last, after the copy is in place, because a row's folder
        // rights could otherwise block writing into it.
        if (!QFile::copy(kProbeLibrary, copy) || !QFile::setPermissions(copy, filePermissions) ||
            !QFile::setPermissions(folder, folderPermissions)) {
            // An empty path tells the caller that setup failed; most callers verify it is not
            // empty.
            return {};
        }
        // The registry file sits beside the folder, not inside it, e.g. <home>/file.ini for
        // <home>/file, so the row's folder permissions never govern it.
        const QString registryPath = folder + QStringLiteral(".ini");
        QString error;
        // Registers the class id with an empty ProgId, so these tests activate through
        // CreateObjectByClassId on this registry only.
        ComponentRegistry(registryPath)
            .Register({QString::fromLatin1(kProbeClassId), {}, copy, QStringLiteral("Apartment")},
                      &error);
        return registryPath;
    }

private slots:
    // Registers the probe into the default registry once, for every test that follows;
    // registrarRunsAsAProcess unregisters it and registers it again.
    void initTestCase() { QVERIFY(RegisteredProbe() != nullptr); }

    void registrationWritesTheRegistry() {
        const std::optional<ClassEntry> entry = ComponentRegistry().FindClass(kProbeClassId);
        QVERIFY(entry.has_value());
        QCOMPARE(entry->progId, QStringLiteral("PelnorTest.Probe"));
        // The registry stores the canonical path, not the path as it was given.
        QCOMPARE(entry->libraryPath, QFileInfo(kProbeLibrary).canonicalFilePath());
        QCOMPARE(entry->threadingModel, QStringLiteral("Apartment"));
        QCOMPARE(ComponentRegistry().ClassIdOfProgId(kProbeProgId), QString(kProbeClassId));
        QVERIFY(ComponentRegistry::DefaultFilePath().startsWith(home_.Path()));
    }

    void activation_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("class id") << QString(kProbeClassId);
        // mid(1, 36) drops the braces from the 38-character id. Upper-casing it shows that lookup
        // ignores both braces and case.
        QTest::newRow("class id without braces, upper case")
            << QString(kProbeClassId).mid(1, 36).toUpper();
        QTest::newRow("ProgID") << QString(kProbeProgId);
    }
    void activation() {
        QFETCH(QString, name);
        QObject host;
        // The host is passed as parent, so the host frees the object when the test returns.
        const Activation made = CreateObject(name, &host);
        QVERIFY2(made.object != nullptr, qUtf8Printable(made.error));
        QCOMPARE(made.object->parent(), &host);
        QCOMPARE(DeclaredClassId(*made.object), QString(kProbeClassId));
    }

    void activationFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("unknown ProgID") << "PelnorTest.Nothing"
                                        << "is not registered";
        QTest::newRow("unknown class id") << "{00000000-1111-2222-3333-444444444444}"
                                          << "is not registered";
        // The impostor class is registered but produces a ProbeComponent, so CreateObject must
        // refuse the object it was handed.
        QTest::newRow("object declares another class id")
            << QString(kImpostorClassId) << "declaring class id";
    }
    void activationFailures() {
        QFETCH(QString, name);
        QFETCH(QString, errorPart);
        const Activation made = CreateObject(name);
        QVERIFY(made.object == nullptr);
        QVERIFY2(made.error.contains(errorPart), qUtf8Printable(made.error));
    }

    void callsByNameAndById_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint32>("dispId");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("method with a result")
            << "Add" << 0x60030010 << QVariantList{2, 3} << QVariant(15);
        QTest::newRow("arguments converted from text")
            << "add" << 0x60030010 << QVariantList{QStringLiteral("2"), 3.0} << QVariant(15);
        QTest::newRow("void method") << "Reset" << 0x60030012 << QVariantList{} << QVariant();
    }
    void callsByNameAndById() {
        QFETCH(QString, name);
        QFETCH(qint32, dispId);
        QFETCH(QVariantList, args);
        QFETCH(QVariant, expected);
        // Each pass uses a fresh probe, so the by-id pass also starts from Count 10, and Reset
        // from the first pass cannot affect the second.
        for (const bool byId : {false, true}) {
            std::unique_ptr<QObject> probe = NewProbe();
            QVERIFY(probe);
            QVERIFY(PutProperty(*probe, QStringLiteral("Count"), 10).ok);
            // InvokeMethod takes the list by reference and can write by-reference arguments back
            // into it, so each pass works on its own copy of the row's arguments.
            QVariantList copy = args;
            const DispatchResult result =
                byId ? InvokeMethod(*probe, dispId, copy) : InvokeMethod(*probe, name, copy);
            QVERIFY2(result.ok, qUtf8Printable(result.error));
            QCOMPARE(result.value, expected);
        }
    }

    void propertiesByNameAndById() {
        std::unique_ptr<QObject> probe = NewProbe();
        QVERIFY(probe);
        // Dispatch id 2 is Caption; reading it back by the lower-case name shows that ids and
        // names reach the same property.
        QVERIFY(PutProperty(*probe, 0x00000002, QStringLiteral("ab")).ok);
        QCOMPARE(GetProperty(*probe, QStringLiteral("caption")).value, QVariant("ab"));
        // The text "7" is converted to int on write, and reading by id 1 (Count) gives 7.
        QVERIFY(PutProperty(*probe, QStringLiteral("Count"), QStringLiteral("7")).ok);
        QCOMPARE(GetProperty(*probe, 0x00000001).value, QVariant(7));
        QCOMPARE(GetProperty(*probe, QStringLiteral("Version")).value, QVariant("1.0"));
        // "APPEND" resolves case-insensitively to 0x60030011, and NameOfDispId gives back the
        // declared spelling.
        QCOMPARE(DispIdOfName(*probe, QStringLiteral("APPEND")), 0x60030011);
        QCOMPARE(NameOfDispId(*probe, 0x60030011), QStringLiteral("Append"));
    }

    void events_data() {
        QTest::addColumn<QString>("eventName");
        QTest::addColumn<qint32>("eventDispId");
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("errorPart");
        QTest::addColumn<int>("calls");
        // When a name is given, the eventDispId column is ignored; an empty name selects the
        // dispatch-id overload instead.
        QTest::newRow("by name, slot taking the first argument")
            << "counted" << 0 << QByteArray("Probe_Counted(int)") << "" << 1;
        QTest::newRow("by dispatch id, slot taking none")
            << "" << 1 << QByteArray("Probe_Ping()") << "" << 1;
        QTest::newRow("unknown event")
            << "Clicked" << 0 << QByteArray("Probe_Ping()") << "no event \"Clicked\"" << 0;
        QTest::newRow("unknown event id")
            << "" << 9 << QByteArray("Probe_Ping()") << "no event with dispatch id 0x00000009" << 0;
        QTest::newRow("no such slot")
            << "Counted" << 0 << QByteArray("Probe_Gone()") << "has no slot" << 0;
        QTest::newRow("slot of other arguments")
            << "Counted" << 0 << QByteArray("Probe_Wrong(QString)") << "cannot receive" << 0;
    }
    void events() {
        QFETCH(QString, eventName);
        QFETCH(qint32, eventDispId);
        QFETCH(QByteArray, slot);
        QFETCH(QString, errorPart);
        QFETCH(int, calls);
        std::unique_ptr<QObject> probe = NewProbe();
        QVERIFY(probe);
        EventHost host;
        const DispatchResult connected =
            eventName.isEmpty() ? ConnectEvent(*probe, eventDispId, host, slot.constData())
                                : ConnectEvent(*probe, eventName, host, slot.constData());
        // Success exactly when no error is expected. An empty errorPart is contained in any
        // string, so the next check passes trivially for successful rows.
        QCOMPARE(connected.ok, errorPart.isEmpty());
        QVERIFY2(connected.error.contains(errorPart), qUtf8Printable(connected.error));
        // Writing Count emits Counted(42, caption); host.calls then shows whether a connection was
        // made.
        QVERIFY(PutProperty(*probe, QStringLiteral("Count"), 42).ok);
        QCOMPARE(host.calls, calls);
        if (slot == "Probe_Counted(int)") {
            QCOMPARE(host.lastCount, 42);
        }
    }

    // "日本" is two UTF-16 units, so the first call gives "ab日本" with length 4. The second call
    // reuses the written-back list and gives length 6, showing that by-reference arguments return
    // by name and by id alike.
    void byReferenceArgumentsComeBack() {
        std::unique_ptr<QObject> probe = NewProbe();
        QVERIFY(probe);
        QVERIFY(PutProperty(*probe, QStringLiteral("Caption"), QStringLiteral("日本")).ok);
        QVariantList args{QStringLiteral("ab"), 0};
        const DispatchResult byName = InvokeMethod(*probe, QStringLiteral("Append"), args);
        QVERIFY2(byName.ok, qUtf8Printable(byName.error));
        QCOMPARE(args, (QVariantList{QStringLiteral("ab日本"), 4}));
        const DispatchResult byId = InvokeMethod(*probe, 0x60030011, args);
        QVERIFY2(byId.ok, qUtf8Printable(byId.error));
        QCOMPARE(args, (QVariantList{QStringLiteral("ab日本日本"), 6}));
    }

    void memberErrors_data() {
        QTest::addColumn<int>("kind"); // 0 method by name, 1 method by id, 2 get, 3 put
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint32>("dispId");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("unknown name") << 0 << "Nothing" << 0 << QVariantList{} << "no member";
        QTest::newRow("unknown dispatch id")
            << 1 << "" << 0x7777 << QVariantList{} << "no member with dispatch id 0x00007777";
        // Hidden is Q_INVOKABLE but has no DispId entry, so dispatch must not reach it; calling it
        // would also set Count to -1, which the last check would catch.
        QTest::newRow("member outside the interface")
            << 0 << "Hidden" << 0 << QVariantList{} << "no member \"Hidden\"";
        QTest::newRow("QObject's own slot")
            << 0 << "deleteLater" << 0 << QVariantList{} << "no member";
        // Add takes two arguments, and the count mismatch is reported rather than filled with
        // defaults.
        QTest::newRow("too few arguments")
            << 0 << "Add" << 0 << QVariantList{1} << "takes 2 argument(s), 1 given";
        QTest::newRow("argument that does not convert")
            << 0 << "Add" << 0 << QVariantList{QStringLiteral("x"), 1} << "cannot become int";
        QTest::newRow("property called as a method")
            << 0 << "Count" << 0 << QVariantList{} << "is not a method";
        QTest::newRow("method read as a property")
            << 2 << "Reset" << 0 << QVariantList{} << "is not a property";
        QTest::newRow("read-only property written")
            << 3 << "Version" << 0 << QVariantList{QStringLiteral("2")} << "is read-only";
        QTest::newRow("value that does not convert")
            << 3 << "Count" << 0 << QVariantList{QStringLiteral("many")} << "cannot become int";
    }
    void memberErrors() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(qint32, dispId);
        QFETCH(QVariantList, args);
        QFETCH(QString, errorPart);
        std::unique_ptr<QObject> probe = NewProbe();
        QVERIFY(probe);
        // Count is set to 5 so that the final check proves that no failed call changed state. For
        // example, Hidden would have left -1 and Reset would have left 0.
        QVERIFY(PutProperty(*probe, QStringLiteral("Count"), 5).ok);
        DispatchResult result;
        switch (kind) {
        case 0:
            result = InvokeMethod(*probe, name, args);
            break;
        case 1:
            result = InvokeMethod(*probe, dispId, args);
            break;
        case 2:
            result = GetProperty(*probe, name);
            break;
        default:
            // args.value(0) gives the value to write; on an empty list it would be an invalid
            // QVariant.
            result = PutProperty(*probe, name, args.value(0));
            break;
        }
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(errorPart), qUtf8Printable(result.error));
        QCOMPARE(GetProperty(*probe, QStringLiteral("Count")).value, QVariant(5));
    }

    // A write whose refusal cannot be asked for is not reported as done.
    void unaskableRefusalIsAnError() {
        MuteRefuser refuser;
        const DispatchResult result = PutProperty(refuser, QStringLiteral("Level"), 3);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral("MuteRefuser.TakeWriteError() cannot be "
                                                      "called")),
                 qUtf8Printable(result.error));
    }

    void untrustedLibrariesAreRefused_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("folderPermissions");
        QTest::addColumn<int>("filePermissions");
        QTest::addColumn<QString>("errorPart");
        // Owner read only; each file row adds a single write bit, for group or for others.
        const int ownerRead = int(QFileDevice::ReadOwner | QFileDevice::ReadUser);
        QTest::newRow("world-writable file")
            << "file" << int(kOwnerAll) << int(ownerRead | QFileDevice::WriteOther)
            << "libprobe_copy.so is writable by everyone";
        QTest::newRow("group-writable file")
            << "groupfile" << int(kOwnerAll) << int(ownerRead | QFileDevice::WriteGroup)
            << "libprobe_copy.so is writable by its group";
        QTest::newRow("world-writable folder")
            << "open" << int(kOwnerAll | QFileDevice::WriteOther | QFileDevice::ExeOther)
            << ownerRead << "/open is writable by everyone";
        QTest::newRow("group-writable folder")
            << "shared" << int(kOwnerAll | QFileDevice::WriteGroup | QFileDevice::ExeGroup)
            << ownerRead << "/shared is writable by its group";
    }
    void untrustedLibrariesAreRefused() {
        QFETCH(QString, folder);
        QFETCH(int, folderPermissions);
        QFETCH(int, filePermissions);
        QFETCH(QString, errorPart);
        // Each row uses its own folder name under the home, so rows never share a copy or a
        // registry.
        const QString registryPath = RegistryForCopy(
            home_.Path() + '/' + folder, QFileDevice::Permissions::fromInt(folderPermissions),
            QFileDevice::Permissions::fromInt(filePermissions));
        QVERIFY(!registryPath.isEmpty());
        const Activation made =
            CreateObjectByClassId(ComponentRegistry(registryPath), kProbeClassId);
        QVERIFY(made.object == nullptr);
        // The error must carry both the general refusal and the row's specific reason.
        QVERIFY2(made.error.contains(QStringLiteral("refusing to load")) &&
                     made.error.contains(errorPart),
                 qUtf8Printable(made.error));
    }

    // The private temporary folder sits in /tmp, which everybody may write but which is
    // root's and sticky: a library in a folder of our own below it loads.
    void libraryBelowStickyTmpLoads() {
        if (!home_.Path().startsWith(QStringLiteral("/tmp/"))) {
            QSKIP("the temporary folder is not below /tmp");
        }
        // An owner-only folder holding an owner-read-only copy. It contrasts with the
        // world-writable folder row, since /tmp above it is writable by all.
        const QString registryPath = RegistryForCopy(home_.Path() + QStringLiteral("/private"),
                                                     kOwnerAll, QFileDevice::ReadOwner);
        const Activation made =
            CreateObjectByClassId(ComponentRegistry(registryPath), kProbeClassId);
        QVERIFY2(made.object != nullptr, qUtf8Printable(made.error));
        // The object was made without a parent, so it is deleted here.
        delete made.object;
    }

    // A link to a safe library is only as safe as the folder that holds the link: whoever may
    // write that folder may point the link at another file.
    void linkInAnOpenFolderIsRefused() {
        // Both link folders point at this one file, so the verdicts below differ only by the
        // rights on the folder holding each link.
        const QString safe = home_.Path() + QStringLiteral("/linktarget");
        QVERIFY(QDir().mkpath(safe));
        const QString library = safe + QStringLiteral("/libprobe_copy.so");
        // The plain library suffices because CheckLibraryTrust only inspects the file and loads
        // nothing.
        QVERIFY(QFile::copy(kPlainLibrary, library));
        QVERIFY(QFile::setPermissions(library, QFileDevice::ReadOwner));
        QVERIFY(QFile::setPermissions(safe, kOwnerAll));
        for (const QString& name : {QStringLiteral("openlinks"), QStringLiteral("ownlinks")}) {
            QVERIFY(QDir().mkpath(home_.Path() + '/' + name));
            // On Unix, QFile::link creates a symbolic link.
            QVERIFY(QFile::link(library, home_.Path() + '/' + name + "/libprobe_link.so"));
        }
        // Permissions are set after the links are made, so making them needed only the owner's
        // rights.
        QVERIFY(QFile::setPermissions(home_.Path() + QStringLiteral("/openlinks"),
                                      kOwnerAll | QFileDevice::WriteOther | QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(home_.Path() + QStringLiteral("/ownlinks"), kOwnerAll));

        const TrustVerdict open =
            CheckLibraryTrust(home_.Path() + QStringLiteral("/openlinks/libprobe_link.so"));
        QVERIFY(!open.trusted);
        QVERIFY2(open.reason.contains(QStringLiteral("/openlinks is writable by everyone")),
                 qUtf8Printable(open.reason));
        const TrustVerdict own =
            CheckLibraryTrust(home_.Path() + QStringLiteral("/ownlinks/libprobe_link.so"));
        QVERIFY2(own.trusted, qUtf8Printable(own.reason));
        // The verdict carries the link's resolved target, so the file that was checked is the file
        // that would be loaded.
        QCOMPARE(own.canonicalPath, QFileInfo(library).canonicalFilePath());
    }

    // The loader may only map the file that passed the trust check. Some loaders try a
    // CPU-specific variant in a subfolder first (Qt's QLibrary tries haswell/<name>, glibc's
    // search glibc-hwcaps/x86-64-v3/); such a file was never checked and must never load.
    void variantsBesideTheLibraryAreNotLoaded() {
        const QString folder = home_.Path() + QStringLiteral("/variants");
        const QString registryPath = RegistryForCopy(folder, kOwnerAll, QFileDevice::ReadOwner);
        QVERIFY(!registryPath.isEmpty());
        QStringList variants;
        // Copies of the plain library are placed where those loaders would look for a variant of
        // libprobe_copy.so.
        for (const QString& sub :
             {QStringLiteral("haswell"), QStringLiteral("glibc-hwcaps/x86-64-v3"),
              QStringLiteral("glibc-hwcaps/x86-64-v2")}) {
            QVERIFY(QDir().mkpath(folder + '/' + sub));
            variants << folder + '/' + sub + QStringLiteral("/libprobe_copy.so");
            QVERIFY(QFile::copy(kPlainLibrary, variants.back()));
        }
        const Activation made =
            CreateObjectByClassId(ComponentRegistry(registryPath), kProbeClassId);
        // Activation must still succeed, through the registered copy itself.
        QVERIFY2(made.object != nullptr, qUtf8Printable(made.error));
        delete made.object;
        // /proc/self/maps lists every file mapped into this process. The registered copy must be
        // among them and none of the variant copies may be.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QString mapped = QString::fromLocal8Bit(maps.readAll());
        QVERIFY(mapped.contains(folder + QStringLiteral("/libprobe_copy.so")));
        for (const QString& variant : variants) {
            QVERIFY2(!mapped.contains(variant), qUtf8Printable(variant));
        }
    }

    void foreignOwnerIsRefused() {
        // Changing a file's owner to another user needs an effective uid of 0.
        if (geteuid() != 0) {
            QSKIP("handing a file to another user needs root");
        }
        const QString folder = home_.Path() + QStringLiteral("/foreign");
        const QString registryPath = RegistryForCopy(folder, kOwnerAll, QFileDevice::ReadOwner);
        const QString copy = folder + QStringLiteral("/libprobe_copy.so");
        // Hands the registered copy to uid and gid 65534; activation must refuse it, with an error
        // naming that user id.
        QCOMPARE(chown(QFile::encodeName(copy).constData(), 65534, 65534), 0);
        const Activation made =
            CreateObjectByClassId(ComponentRegistry(registryPath), kProbeClassId);
        QVERIFY(made.object == nullptr);
        QVERIFY2(made.error.contains(QStringLiteral("owned by user id 65534")),
                 qUtf8Printable(made.error));
    }

    void registryEntriesThatAreNotLoaded_data() {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("threading");
        QTest::addColumn<QString>("errorPart");
        QTest::newRow("relative path") << "bin/libprobe_component.so"
                                       << "Apartment"
                                       << "is not absolute";
        QTest::newRow("bare file name") << "libprobe_component.so"
                                        << "Apartment"
                                        << "is not absolute";
        // A path that does not exist fails at resolution, before any ownership or permission check
        // could run.
        QTest::newRow("missing file") << home_.Path() + "/none.so"
                                      << "Apartment"
                                      << "cannot resolve";
        QTest::newRow("library without entry points") << kPlainLibrary << "Apartment"
                                                      << "exports no DllRegisterServer";
        // The text file is written here in the data function, so it exists when its row runs; the
        // expected error repeats its path.
        const QString text = home_.Path() + QStringLiteral("/text.so");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("no library\n") > 0);
        QTest::newRow("file that is no library") << text << "Apartment"
                                                 << "cannot load " + text + ": " + text;
        // Even the real probe library is refused when the entry asks for the Free threading model.
        QTest::newRow("free threading") << kProbeLibrary << "Free"
                                        << "threading model";
    }
    void registryEntriesThatAreNotLoaded() {
        QFETCH(QString, library);
        QFETCH(QString, threading);
        QFETCH(QString, errorPart);
        // Written by hand, as a person or another program might: Register refuses these.
        const QString registryPath = home_.Path() + QStringLiteral("/handmade.ini");
        {
            QSettings settings(registryPath, QSettings::IniFormat);
            // Keys follow CLSID/<id without braces>/; no ProgId entry is written, since activation
            // is by class id.
            const QString key =
                QStringLiteral("CLSID/") + QString(kProbeClassId).mid(1, 36) + QStringLiteral("/");
            settings.setValue(key + "Library", library);
            settings.setValue(key + "ThreadingModel", threading);
        }
        const Activation made =
            CreateObjectByClassId(ComponentRegistry(registryPath), kProbeClassId);
        QVERIFY(made.object == nullptr);
        QVERIFY2(made.error.contains(errorPart), qUtf8Printable(made.error));
    }

    void registerRefusesMalformedEntries_data() {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("progId");
        QTest::addColumn<QString>("library");
        QTest::newRow("relative library") << QString(kProbeClassId) << "A.B"
                                          << "lib/x.so";
        QTest::newRow("not a class id") << "{nonsense}"
                                        << "A.B"
                                        << "/lib/x.so";
        QTest::newRow("ProgID with a slash") << QString(kProbeClassId) << "A/B"
                                             << "/lib/x.so";
        QTest::newRow("ProgID starting with a digit") << QString(kProbeClassId) << "1A"
                                                      << "/lib/x.so";
    }
    void registerRefusesMalformedEntries() {
        QFETCH(QString, classId);
        QFETCH(QString, progId);
        QFETCH(QString, library);
        ComponentRegistry registry(home_.Path() + QStringLiteral("/malformed.ini"));
        QString error;
        QVERIFY(
            !registry.Register({classId, progId, library, QStringLiteral("Apartment")}, &error));
        QVERIFY(!error.isEmpty());
        // A refused entry leaves no trace: the file stays without the probe's class, even for rows
        // that use the probe's id.
        QVERIFY(!registry.FindClass(kProbeClassId).has_value());
    }

    // Counted per object, across the library's classes; an object the host refused (it
    // declared another class id) is gone again.
    void canUnloadOnlyWithoutLiveObjects() {
        QString error;
        const ComponentLibrary* library = LoadComponentLibrary(kProbeLibrary, &error);
        QVERIFY2(library != nullptr, qUtf8Printable(error));
        // The library is already loaded and registered by initTestCase, and no objects exist yet,
        // so it may unload.
        QCOMPARE(library->canUnloadNow(), kResultOk);
        std::unique_ptr<QObject> first = NewProbe();
        QVERIFY(first);
        QCOMPARE(library->canUnloadNow(), kResultFalse);
        std::unique_ptr<QObject> second = NewProbe();
        QVERIFY(second);
        first.reset();
        // The count is per live object: with one of the two probes still alive, unloading is still
        // refused.
        QCOMPARE(library->canUnloadNow(), kResultFalse);
        second.reset();
        QCOMPARE(library->canUnloadNow(), kResultOk);
        // The impostor activation fails, and the ProbeComponent it built must already be freed, so
        // the count is back to zero.
        QVERIFY(CreateObject(QString::fromLatin1(kImpostorClassId)).object == nullptr);
        QCOMPARE(library->canUnloadNow(), kResultOk);
    }

    // A served class names its class id itself; registration says which one does not.
    void classWithoutClassIdIsNotRegistered() {
        // QObject's meta-object declares no ClassId class info; the entry has no factory.
        const ServedClass served[] = {{&QObject::staticMetaObject, nullptr}};
        // The warning names the class and the absolute path of the file that holds the entry
        // point.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QObject in /.* declares no valid "
                                                              "ClassId$"));
        // One bad served class makes the whole registration fail.
        QCOMPARE(RegisterServer(&TestEntryPoint, served), kErrorRegistration);
    }

    void classObjectRequests_data() {
        QTest::addColumn<QByteArray>("classId");
        QTest::addColumn<QByteArray>("interfaceId");
        QTest::addColumn<bool>("withOut");
        QTest::addColumn<ComResult>("result");
        // The class factory interface is the only one these rows request successfully; any other
        // id gives kErrorNoInterface.
        const QByteArray factory(kClassFactoryInterfaceId);
        QTest::newRow("served class") << QByteArray(kProbeClassId) << factory << true << kResultOk;
        QTest::newRow("second served class, no braces, upper case")
            << QByteArray(kImpostorClassId).mid(1, 36).toUpper() << factory << true << kResultOk;
        QTest::newRow("class served elsewhere")
            << QByteArray("{00000000-1111-2222-3333-444444444444}") << factory << true
            << kErrorClassNotAvailable;
        // Text that is not a class id at all is reported as "class not available", not as a
        // separate parse error.
        QTest::newRow("no class id")
            << QByteArray("Probe") << factory << true << kErrorClassNotAvailable;
        QTest::newRow("another interface")
            << QByteArray(kProbeClassId) << QByteArray("{00000000-0000-0000-c000-000000000046}")
            << true << kErrorNoInterface;
        // With a null output pointer there is nothing to clear, so the test returns right after
        // the result check.
        QTest::newRow("nowhere to put the factory")
            << QByteArray(kProbeClassId) << factory << false << kErrorPointer;
    }
    void classObjectRequests() {
        QFETCH(QByteArray, classId);
        QFETCH(QByteArray, interfaceId);
        QFETCH(bool, withOut);
        QFETCH(ComResult, result);
        QString error;
        const ComponentLibrary* library = LoadComponentLibrary(kProbeLibrary, &error);
        QVERIFY2(library != nullptr, qUtf8Printable(error));
        void* factory = &error; // anything but null: a failed request must clear it
        QCOMPARE(library->getClassObject(classId.constData(), interfaceId.constData(),
                                         withOut ? &factory : nullptr),
                 result);
        if (!withOut) {
            return;
        }
        // The factory is set exactly on success and cleared on every failure.
        QCOMPARE(factory != nullptr, result == kResultOk);
        if (factory != nullptr) {
            // Both successful rows yield a ProbeComponent, the impostor's too, because
            // ImpostorFactory builds one; so both compare equal to kProbeClassId.
            std::unique_ptr<QObject> made(static_cast<ClassFactory*>(factory)->CreateInstance({}));
            QVERIFY(made);
            QCOMPARE(DeclaredClassId(*made), QString(kProbeClassId));
        }
    }

    void registrarRunsAsAProcess() {
        // Returns stdout and stderr joined. The exit code becomes -1 if the process crashed or did
        // not finish within the timeout.
        const auto run = [](const QStringList& arguments, int* exitCode) {
            QProcess process;
            process.start(kRegistrar, arguments);
            process.waitForFinished(30000);
            *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
            return QString::fromUtf8(process.readAllStandardOutput() +
                                     process.readAllStandardError());
        };
        int exitCode = -1;
        // -u unregisters the probe, after which the class, its ProgId mapping and activation by
        // ProgId are all gone.
        QString output = run({QStringLiteral("-u"), kProbeLibrary}, &exitCode);
        QCOMPARE(exitCode, 0);
        QVERIFY2(output.contains(QStringLiteral("unregistered")), qUtf8Printable(output));
        QVERIFY(!ComponentRegistry().FindClass(kProbeClassId).has_value());
        QVERIFY(!ComponentRegistry().ClassIdOfProgId(kProbeProgId).has_value());
        const Activation gone = CreateObject(QString::fromLatin1(kProbeProgId));
        QVERIFY(gone.object == nullptr);
        QVERIFY2(gone.error.contains(QStringLiteral("not registered")), qUtf8Printable(gone.error));

        // Registering again restores the probe for the tests that run after this one.
        output = run({kProbeLibrary}, &exitCode);
        QCOMPARE(exitCode, 0);
        QVERIFY2(output.contains(QStringLiteral("registered")), qUtf8Printable(output));
        std::unique_ptr<QObject> probe = NewProbe();
        QVERIFY(probe);

        output = run({home_.Path() + QStringLiteral("/missing.so")}, &exitCode);
        // Exit code 1 means a library that could not be resolved; 2 below means a usage error,
        // either no arguments or an unknown option.
        QCOMPARE(exitCode, 1);
        QVERIFY2(output.contains(QStringLiteral("cannot resolve")), qUtf8Printable(output));
        output = run({}, &exitCode);
        QCOMPARE(exitCode, 2);
        QVERIFY(output.contains(QStringLiteral("usage"), Qt::CaseInsensitive));
        output = run({QStringLiteral("-x"), kProbeLibrary}, &exitCode);
        QCOMPARE(exitCode, 2);
        QVERIFY2(output.contains(QStringLiteral("Unknown option 'x'")), qUtf8Printable(output));
    }

    // Unregistering a copy that is no longer the registered server leaves the registration.
    void unregisterLeavesAnotherCopysRegistration() {
        // The default registry still holds the probe under its own canonical path, not the path
        // given here.
        ComponentRegistry registry;
        QString error;
        // Unregister still reports success, but the entries below must both remain.
        QVERIFY(
            registry.Unregister(kProbeClassId, QStringLiteral("/elsewhere/libprobe.so"), &error));
        QVERIFY(registry.FindClass(kProbeClassId).has_value());
        QVERIFY(registry.ClassIdOfProgId(kProbeProgId).has_value());
    }
};

// No GUI is needed here; a core application runs the tests.
QTEST_GUILESS_MAIN(TestComponent)
#include "tst_component.moc"
