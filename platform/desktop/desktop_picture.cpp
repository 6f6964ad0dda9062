/*
 * Reads the desktop's own pixels under a rectangle through X11 GetImage requests. DesktopPicture
 * looks for the desktop manager window nearest the rectangle's center and, when there is one,
 * reads from the picture the server keeps for it off the screen, padding anything outside that
 * window with black. With no manager it falls back to the published wallpaper pixmap, tiling it
 * when the rectangle reaches past its edges. ReadDrawable turns each reply's Z-pixmap bytes into
 * RGB32, using the server's pixmap format for the reply's depth and its byte order.
 */
#include "desktop_picture.h"

#include "desktop_manager.h"
#include "x11_connection.h"

#include <QPainter>

namespace {

// Both values are in bits and come from the server's pixmap format list; zeros mean the depth is
// not listed there.
struct PixelLayout {
    int bitsPerPixel = 0;
    int scanlinePad = 0;
};

// Returns the first listed format whose depth matches. When none matches it returns zeros, and
// ReadDrawable then refuses the image because scanlinePad is 0.
PixelLayout LayoutOfDepth(const xcb_setup_t* setup, uint8_t depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem > 0;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth) {
            return {formats.data->bits_per_pixel, formats.data->scanline_pad};
        }
    }
    return {};
}

// The image format for the server's pixels of a depth, least significant byte first; Invalid
// for a depth without one here (8-bit palettes, big-endian servers).
QImage::Format FormatOf(const xcb_setup_t* setup, uint8_t depth, int bitsPerPixel) {
    // Only least-significant-byte-first servers get a format, so the formats below always read the
    // pixel words in that byte order.
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return QImage::Format_Invalid;
    }
    if (bitsPerPixel == 32 && (depth == 24 || depth == 32)) {
        return QImage::Format_RGB32; // a desktop's alpha, if any, is not ours to blend
    }
    if (bitsPerPixel == 16 && depth == 16) {
        return QImage::Format_RGB16;
    }
    return QImage::Format_Invalid;
}

// The result lies in [0, modulus) for negative values too: with (-5, 4), -5 % 4 is -1 and adding 4
// gives 3. The modulus must not be zero; TiledPart guards this by refusing a null tile.
int PositiveModulo(int value, int modulus) {
    const int remainder = value % modulus;
    return remainder < 0 ? remainder + modulus : remainder;
}

QSize PixmapSize(xcb_connection_t* connection, xcb_pixmap_t pixmap) {
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, pixmap), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

// Clips rect to the window, reads that part in the window's own coordinates, then places it in a
// black canvas. Example: a window at (0,0) sized 1920x1080 and rect (1800,1000,200,200) give
// inside (1800,1000,120,80); that part is drawn at (0,0) of a 200x200 picture.
QImage FromDesktopManager(const DesktopManagerWindow& manager, const QRect& rect) {
    // Read from the screen, its picture would hold every window over it.
    if (!KeepPictureOffScreen(manager.id)) {
        return {};
    }
    const QRect inside = rect & manager.geometry;
    if (inside.isEmpty()) {
        return {};
    }
    const QImage part = ReadDrawable(manager.id, inside.translated(-manager.geometry.topLeft()));
    if (part.isNull()) {
        return {};
    }
    if (inside == rect) {
        return part;
    }
    QImage picture(rect.size(), QImage::Format_RGB32);
    picture.fill(Qt::black); // beyond the desktop, where nothing shows
    QPainter(&picture).drawImage(inside.topLeft() - rect.topLeft(), part);
    return picture;
}

// The pixmap's size comes from a GetGeometry request. A rect that lies wholly inside the pixmap is
// read directly. Otherwise the whole pixmap is read and tiled: a 1024x768 pixmap with rect
// (1000,700,100,100) takes the tiled path.
QImage FromWallpaper(xcb_pixmap_t wallpaper, const QRect& rect) {
    const QSize size = PixmapSize(X11Connection(), wallpaper);
    if (size.isEmpty()) {
        return {}; // its setter has gone and taken it along
    }
    const QRect whole(QPoint(0, 0), size);
    if (whole.contains(rect)) {
        return ReadDrawable(wallpaper, rect);
    }
    return TiledPart(ReadDrawable(wallpaper, whole), rect);
}

} // namespace

// Makes one Z-pixmap GetImage request with every plane (~0U). The coordinates are cast to the
// protocol's 16-bit fields.
QImage ReadDrawable(xcb_drawable_t drawable, const QRect& part) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || part.isEmpty()) {
        return {};
    }
    const XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable,
                      static_cast<int16_t>(part.x()), static_cast<int16_t>(part.y()),
                      static_cast<uint16_t>(part.width()), static_cast<uint16_t>(part.height()),
                      ~0U),
        nullptr));
    if (!reply) {
        return {};
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const PixelLayout layout = LayoutOfDepth(setup, reply->depth);
    const QImage::Format format = FormatOf(setup, reply->depth, layout.bitsPerPixel);
    if (format == QImage::Format_Invalid || layout.scanlinePad == 0) {
        return {};
    }
    // Each row's bits are rounded up to the scanline pad and then turned into bytes. A width of 3
    // at 32 bpp with a pad of 32 gives 96 bits, or 12 bytes. At 16 bpp the same width gives 48
    // bits, rounded to 64, or 8 bytes.
    const qsizetype bitsPerLine = qsizetype(part.width()) * layout.bitsPerPixel;
    const qsizetype bytesPerLine =
        (bitsPerLine + layout.scanlinePad - 1) / layout.scanlinePad * layout.scanlinePad / 8;
    // A reply shorter than its rows at this stride is refused, so the QImage built below never
    // reads past the reply's data.
    if (xcb_get_image_data_length(reply.get()) < bytesPerLine * part.height()) {
        return {};
    }
    const QImage borrowed(xcb_get_image_data(reply.get()), part.width(), part.height(),
                          bytesPerLine, format);
    // A deep copy either way: the reply's memory goes with it.
    return format == QImage::Format_RGB32 ? borrowed.copy()
                                          : borrowed.convertToFormat(QImage::Format_RGB32);
}

// Tiles are anchored at the origin, so the first one starts at minus (coordinate mod tile size).
// With a tile 100 wide and rect.x 250, firstX is -50 and tiles land at -50, 50 and 150. The tiles
// cover the whole picture, and Source mode replaces its uninitialized pixels.
QImage TiledPart(const QImage& tile, const QRect& rect) {
    if (tile.isNull() || rect.isEmpty()) {
        return {};
    }
    QImage picture(rect.size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int firstX = -PositiveModulo(rect.x(), tile.width());
    const int firstY = -PositiveModulo(rect.y(), tile.height());
    for (int y = firstY; y < rect.height(); y += tile.height()) {
        for (int x = firstX; x < rect.width(); x += tile.width()) {
            painter.drawImage(x, y, tile);
        }
    }
    return picture;
}

xcb_pixmap_t PublishedWallpaper() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return XCB_PIXMAP_NONE;
    }
    // The names are tried in order, and the first one that holds a pixmap other than none wins.
    for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
        const QList<uint32_t> values = PropertyValues(
            connection, X11RootWindow(), InternAtom(connection, name), XCB_ATOM_PIXMAP);
        if (!values.isEmpty() && values.first() != XCB_PIXMAP_NONE) {
            return values.first();
        }
    }
    return XCB_PIXMAP_NONE;
}

// The manager is looked up at the rectangle's center. When a manager is found but cannot be read,
// the result is null and the wallpaper is not tried.
QPixmap DesktopPicture(const QRect& rect) {
    if (X11Connection() == nullptr || rect.isEmpty()) {
        return {};
    }
    QImage picture;
    const DesktopManagerWindow manager = FindDesktopManagerWindow(rect.center());
    if (manager.id != XCB_WINDOW_NONE) {
        picture = FromDesktopManager(manager, rect);
    } else if (const xcb_pixmap_t wallpaper = PublishedWallpaper(); wallpaper != XCB_PIXMAP_NONE) {
        picture = FromWallpaper(wallpaper, rect);
    }
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}
