// The Designer plugin loads as Designer loads it and offers AniLabel with its picture.
#include <QPluginLoader>
#include <QTest>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

class TestAniLabelDesigner : public QObject {
    Q_OBJECT

private slots:
    void pluginOffersTheControl() {
        // DESIGNER_PLUGIN_PATH comes from outside this file; loading by path through
        // QPluginLoader, with errorString as the failure message, shows why the library would not
        // load.
        QPluginLoader loader(QStringLiteral(DESIGNER_PLUGIN_PATH));
        QObject* instance = loader.instance();
        QVERIFY2(instance != nullptr, qUtf8Printable(loader.errorString()));
        auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
        QVERIFY(plugin != nullptr);
        QCOMPARE(plugin->name(), QStringLiteral("AniLabel"));
        QVERIFY(plugin->domXml().contains(QStringLiteral("class=\"AniLabel\"")));
        // value(0) yields an invalid QSize when the icon lists no sizes, so a missing picture
        // fails the comparison instead of indexing out of range.
        QCOMPARE(plugin->icon().availableSizes().value(0), QSize(16, 15));
        QWidget form;
        QWidget* control = plugin->createWidget(&form);
        QVERIFY(control != nullptr);
        QCOMPARE(control->metaObject()->className(), "AniLabel");
        // The control must take the form passed to createWidget as its parent.
        QCOMPARE(control->parentWidget(), &form);
    }
};

QTEST_MAIN(TestAniLabelDesigner)
#include "tst_ani_label_designer.moc"
