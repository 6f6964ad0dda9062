/*
 * Packs and unpacks the 88-byte icon record: six little-endian numbers at 4-byte steps from offset
 * 0, then the tooltip from offset 24.
 */
#include "icon_record.h"

#include <QtEndian>
#include <array>

namespace {

constexpr qsizetype kNumberCount = 6;

} // namespace

QByteArray IconRecordBytes(const IconRecordFields& data) {
    QByteArray bytes(kIconRecordSize, '\0');
    const std::array<quint32, kNumberCount> numbers{
        data.cbSize, data.hWnd, data.uID, data.uFlags, data.uCallbackMessage, data.hIcon};
    for (qsizetype i = 0; i < kNumberCount; ++i) {
        qToLittleEndian(numbers[static_cast<size_t>(i)], bytes.data() + 4 * i);
    }
    // A tip longer than 64 bytes is cut. A shorter one overwrites only its own bytes and leaves
    // the rest zero: a 5-byte tip fills offsets 24 to 28.
    const QByteArray tip = data.szTip.left(kIconRecordTipSize);
    bytes.replace(4 * kNumberCount, tip.size(), tip);
    return bytes;
}

std::optional<IconRecordFields> ReadIconRecord(QByteArrayView bytes) {
    if (bytes.size() != kIconRecordSize) {
        return std::nullopt;
    }
    const auto number = [&](qsizetype index) {
        return qFromLittleEndian<quint32>(bytes.data() + 4 * index);
    };
    IconRecordFields data;
    data.cbSize = number(0);
    data.hWnd = number(1);
    data.uID = number(2);
    data.uFlags = number(3);
    data.uCallbackMessage = number(4);
    data.hIcon = number(5);
    // The size check above makes this exactly 64 bytes, NULs included. cbSize is not checked here
    // but by the caller.
    data.szTip = bytes.sliced(4 * kNumberCount).toByteArray();
    return data;
}
