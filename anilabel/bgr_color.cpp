#include "bgr_color.h"

#include <array>

namespace {

constexpr quint32 kSystemColorFlag = 0x80000000u;

// The classic system colour indices, each with the palette role that plays its part here.
constexpr std::array<QPalette::ColorRole, 25> kSystemColorRoles = {
    QPalette::Button,          // scroll bars
    QPalette::Dark,            // desktop
    QPalette::Highlight,       // active title bar
    QPalette::Mid,             // inactive title bar
    QPalette::Window,          // menu bar
    QPalette::Base,            // window background
    QPalette::Shadow,          // window frame
    QPalette::WindowText,      // menu text
    QPalette::Text,            // window text
    QPalette::HighlightedText, // active title bar text
    QPalette::Button,          // active border
    QPalette::Button,          // inactive border
    QPalette::Dark,            // application workspace
    QPalette::Highlight,       // highlight
    QPalette::HighlightedText, // highlighted text
    QPalette::Button,          // button face
    QPalette::Dark,            // button shadow
    QPalette::Mid,             // disabled text
    QPalette::ButtonText,      // button text
    QPalette::WindowText,      // inactive title bar text
    QPalette::Light,           // button highlight
    QPalette::Shadow,          // 3-D dark shadow
    QPalette::Midlight,        // 3-D light
    QPalette::ToolTipText,     // tooltip text
    QPalette::ToolTipBase,     // tooltip background
};

} // namespace

std::optional<QColor> ColorFromBgr(qint32 value, const QPalette& palette) {
    const auto bits = static_cast<quint32>(value);
    if ((bits & kSystemColorFlag) != 0) {
        const quint32 index = bits & ~kSystemColorFlag;
        if (index >= kSystemColorRoles.size()) {
            return std::nullopt;
        }
        return palette.color(kSystemColorRoles[index]);
    }
    if (bits > 0x00FFFFFFu) {
        return std::nullopt;
    }
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

qint32 BgrFromColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<qint32>(static_cast<quint32>(rgb.red()) |
                               (static_cast<quint32>(rgb.green()) << 8) |
                               (static_cast<quint32>(rgb.blue()) << 16));
}
