// The desktop's picture read from a wallpaper pixmap published on the root of a real X display
// (run by x_desktop.sh): a pixmap smaller than the screen repeats from the root's corner, and a
// pixmap that is gone, or a property of the wrong type, gives no picture.
#include "desktop_picture.h"
#include "x11_connection.h"

#include <QGuiApplication>
#include <QTest>

namespace {

// A tile whose every pixel is different, so a shifted copy cannot match.
QImage DistinctTile(int width, int height) {
    QImage tile(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            tile.setPixel(x, y, qRgb(x * 5, y * 7, 100 + x + y));
        }
    }
    return tile;
}

// A pixmap of the root's depth holding the image (32 bits a pixel, as the server keeps 24).
xcb_pixmap_t PixmapOf(const QImage& image) {
    xcb_connection_t* connection = X11Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, screen->root_depth, pixmap, screen->root,
                      static_cast<uint16_t>(image.width()), static_cast<uint16_t>(image.height()));
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc,
                  static_cast<uint16_t>(image.width()), static_cast<uint16_t>(image.height()), 0, 0,
                  0, screen->root_depth, static_cast<uint32_t>(image.sizeInBytes()),
                  image.constBits());
    xcb_free_gc(connection, gc);
    return pixmap;
}

void Publish(xcb_atom_t type, uint32_t value) {
    xcb_connection_t* connection = X11Connection();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, X11RootWindow(),
                        InternAtom(connection, "_XROOTPMAP_ID"), type, 32, 1, &value);
    xcb_flush(connection);
}

} // namespace

class TestDesktopPicture : public QObject {
    Q_OBJECT
private slots:
    void tiledFromTheRootCorner_data() {
        QTest::addColumn<QRect>("rect");
        QTest::newRow("inside the pixmap") << QRect(3, 4, 20, 10);
        QTest::newRow("across its edges") << QRect(30, 20, 50, 40);
        QTest::newRow("a few tiles away") << QRect(123, 457, 280, 198);
        QTest::newRow("left of and above the root") << QRect(-45, -31, 60, 50);
    }
    void tiledFromTheRootCorner() {
        QFETCH(QRect, rect);
        const QImage tile = DistinctTile(40, 30);
        const xcb_pixmap_t pixmap = PixmapOf(tile);
        Publish(XCB_ATOM_PIXMAP, pixmap);
        QCOMPARE(PublishedWallpaper(), pixmap);
        const QImage picture = DesktopPicture(rect).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), rect.size());
        for (const QPoint at : {QPoint(0, 0), QPoint(rect.width() - 1, rect.height() - 1),
                                QPoint(rect.width() / 2, rect.height() / 3)}) {
            const QPoint onRoot = rect.topLeft() + at;
            const QPoint inTile((onRoot.x() % 40 + 40) % 40, (onRoot.y() % 30 + 30) % 30);
            QCOMPARE(picture.pixel(at), tile.pixel(inTile));
        }
        xcb_free_pixmap(X11Connection(), pixmap);
    }

    void noPictureFromWhatIsNoWallpaper() {
        const xcb_pixmap_t gone = PixmapOf(DistinctTile(8, 8));
        xcb_free_pixmap(X11Connection(), gone);
        Publish(XCB_ATOM_PIXMAP, gone);
        QVERIFY(DesktopPicture(QRect(0, 0, 10, 10)).isNull()); // its setter took it along
        Publish(XCB_ATOM_CARDINAL, 101);
        QCOMPARE(PublishedWallpaper(), xcb_pixmap_t{XCB_PIXMAP_NONE}); // not a pixmap
        QVERIFY(DesktopPicture(QRect(0, 0, 10, 10)).isNull());
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TestDesktopPicture test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_desktop_picture_x11.moc"
