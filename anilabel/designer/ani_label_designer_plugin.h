/*
 * Q_PLUGIN_METADATA with the custom-widget interface id lets Designer find this class in the
 * plugin library. Q_INTERFACES lets qobject_cast reach the interface from the QObject, and each
 * override below answers one of Designer's queries.
 */
#pragma once
// Puts AniLabel, with its toolbox picture, into Qt Designer's widget box.
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class AniLabelDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit AniLabelDesignerPlugin(QObject* parent = nullptr) : QObject(parent) {}

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};
