/*
 * Answers Qt Designer's queries about the AniLabel entry: the name, group, tooltip and help text
 * it lists, the header that generated code includes, an icon from the resources, and a factory
 * that builds a fresh AniLabel under the parent Designer passes in.
 */
#include "ani_label_designer_plugin.h"

#include "ani_label.h"

#include <QIcon>

QString AniLabelDesignerPlugin::name() const {
    return QStringLiteral("AniLabel");
}

QString AniLabelDesignerPlugin::group() const {
    return QStringLiteral("Plimsa");
}

QString AniLabelDesignerPlugin::toolTip() const {
    return QStringLiteral("Animated label");
}

QString AniLabelDesignerPlugin::whatsThis() const {
    return QStringLiteral("A label that blinks, changes colour, runs as a marquee, pulses its "
                          "font or types itself out on a timer.");
}

QString AniLabelDesignerPlugin::includeFile() const {
    return QStringLiteral("ani_label.h");
}

QIcon AniLabelDesignerPlugin::icon() const {
    return QIcon(QStringLiteral(":/plimsa/AniLabel.xpm"));
}

// False, so Designer will not let child widgets be dropped onto an AniLabel.
bool AniLabelDesignerPlugin::isContainer() const {
    return false;
}

QWidget* AniLabelDesignerPlugin::createWidget(QWidget* parent) {
    return new AniLabel(parent);
}

// The XML Designer drops onto a form for a new instance: class AniLabel with the default object
// name aniLabel.
QString AniLabelDesignerPlugin::domXml() const {
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"AniLabel\" name=\"aniLabel\"/>\n"
                          "</ui>\n");
}
