/*
 * Checks how the base-directory helpers pick the user's config and data folders from
 * XDG_CONFIG_HOME and XDG_DATA_HOME, and that the settings file and component registry paths are
 * built beneath them. initTestCase points HOME at a temporary folder and makes it the working
 * directory, so every expected path is that home plus a suffix. Each data row sets both variables,
 * and a scope guard puts the earlier values back after the row.
 */
#include "base_directories.h"
#include "component/component_registry.h"
#include "settings_store.h"
#include "temp_home.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>

// A relative XDG_CONFIG_HOME or XDG_DATA_HOME is invalid under the base directory rules: the
// folders under the home folder stand, wherever the calendar was started from.
class TestBaseDirectories : public QObject {
    Q_OBJECT
    TempHome home_;
    QByteArray savedHome_;

private slots:
    void initTestCase() {
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home_.Path()));
        // With the temporary home as the working directory, a relative value that got resolved
        // would also land under the home, as home/cfg, which the expected home/.config still tells
        // apart.
        QVERIFY(QDir::setCurrent(home_.Path()));
    }
    void cleanupTestCase() { qputenv("HOME", savedHome_); }

    void userFolders_data() {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QString>("expectedConfig"); // below the temporary home
        QTest::addColumn<QString>("expectedData");
        QTest::newRow("absolute values are used")
            << QFile::encodeName(home_.Path() + "/config")
            << QFile::encodeName(home_.Path() + "/data") << "/config"
            << "/data";
        // Neither value starts with a slash, so both fall back to the default folders under the
        // home, as the unset row does.
        QTest::newRow("relative values are ignored")
            << QByteArray("cfg") << QByteArray("./share") << "/.config"
            << "/.local/share";
        QTest::newRow("unset") << QByteArray() << QByteArray() << "/.config"
                               << "/.local/share";
    }
    void userFolders() {
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, expectedConfig);
        QFETCH(QString, expectedData);
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray savedData = qgetenv("XDG_DATA_HOME");
        // QCOMPARE returns from the slot on failure, so the guard is what restores the variables
        // for the rows that follow.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_CONFIG_HOME", savedConfig);
            qputenv("XDG_DATA_HOME", savedData);
        });
        qputenv("XDG_CONFIG_HOME", configHome);
        qputenv("XDG_DATA_HOME", dataHome);

        QCOMPARE(ConfigHome(), home_.Path() + expectedConfig);
        QCOMPARE(DataHome(), home_.Path() + expectedData);
        QCOMPARE(DataFolders().value(0), home_.Path() + expectedData);
        // Everything the calendar keeps follows them.
        QCOMPARE(SettingsStore("PelnorVantu").FilePath(),
                 home_.Path() + expectedConfig + "/PelnorVantu/PelnorVantu.ini");
        QCOMPARE(ComponentRegistry::DefaultFilePath(),
                 home_.Path() + expectedData + "/pelnor/components.ini");
    }

    // Qt already leaves out a relative folder of XDG_DATA_DIRS; the data home still comes first.
    void dataFoldersFollowTheDataHome() {
        qputenv("XDG_DATA_DIRS", "relative:/usr/share");
        QCOMPARE(DataFolders(), QStringList({DataHome(), "/usr/share"}));
    }
};

QTEST_GUILESS_MAIN(TestBaseDirectories)
#include "tst_base_directories.moc"
