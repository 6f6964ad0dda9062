// Pictures of both dialogs with Japanese settings, for the README: offscreen at 96 dpi, each
// tab of the customisation dialog and the designation dialog with a year and month typed.
//     dialog_screenshots <folder>
#include "clock.h"
#include "component/component_loader.h"
#include "masked_digit_edit.h"
#include "memorial_tab.h"
#include "pelnor_config.h"
#include "pelnor_desig.h"
#include "pelnor_mod.h"
#include "private_copy.h"
#include "settings_store.h"
#include "temp_home.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <cstdio>

// Builds the pictures in a fixed order, the four customisation tabs and then the designation
// dialog, and stops at the first file that cannot be written with status 1; a wrong argument count
// gives 2.
int main(int argc, char** argv) {
    TempHome home;
    // The platform plugin is chosen when QApplication is built, so the variable has to be set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked only after QApplication is built, because its constructor takes Qt's own options out
    // of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: dialog_screenshots <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QString error;
    const ComponentLibrary* plimsa =
        LoadComponentLibrary(PrivateCopyOf(QStringLiteral(PLIMSA_LIBRARY_PATH)), &error);
    if (plimsa == nullptr || plimsa->registerServer() != kResultOk) {
        std::fprintf(stderr, "cannot register Plimsa: %s\n", qPrintable(error));
        return 1;
    }

    // A fixed date keeps every picture the same from one run to the next.
    FixedClock clock(QDate(2024, 5, 3));
    PelnorMod mod(clock, home.Path());
    mod.settings.bJapanese = {false, true, true};
    mod.settings.stMemorial = QStringLiteral("XXXX/5/3");
    mod.settings.stMemorialTip = QStringLiteral("結婚記念日");
    SettingsStore store(QStringLiteral("PelnorVantu"));

    const ScreenMetrics metrics = MetricsFor(1024, 768, 96, 96);
    PelnorConfig config(mod, store, nullptr, metrics);
    config.Form_Load();
    config.show();
    const char* names[] = {"font", "colours", "notation", "memorial"};
    // The index runs over the tabs in their order and picks the matching name, so tab 1 with the
    // folder out gives out/customise-colours.png.
    for (int tab = 0; tab < 4; ++tab) {
        config.SSTab1()->setCurrentIndex(tab);
        // Lets the tab change be handled before the dialog is grabbed.
        QApplication::processEvents();
        const QString file = QStringLiteral("%1/customise-%2.png").arg(folder, names[tab]);
        if (!config.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }

    PelnorDesig desig(mod, metrics);
    desig.MaskEdBox1()->SetValue(QStringLiteral("2024"));
    desig.MaskEdBox2()->SetValue(QStringLiteral("5"));
    desig.show();
    QApplication::processEvents();
    const QString file = folder + QStringLiteral("/month-designation.png");
    if (!desig.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
