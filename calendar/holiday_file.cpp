/*
 * Turns the file's bytes into holiday records: the text is decoded and split into items, and each
 * run of three items is read as month, day and name, counting the records the table cannot hold
 * and the items left over at the end.
 */
#include "holiday_file.h"

#include "comma_items.h"
#include "holiday_table.h"
#include "holiday_text.h"
#include "item_number.h"

HolidayFileContent ParseHolidayFile(QByteArrayView bytes) {
    const QString text = DecodeHolidayText(bytes);
    const std::vector<QStringView> items = SplitItems(text);
    HolidayFileContent content;
    // Only whole triples are read, so 8 items give 6 items, two records, and 2 left over.
    const size_t wholeRecordItems = items.size() - items.size() % 3;
    content.records.reserve(wholeRecordItems / 3);
    for (size_t i = 0; i < wholeRecordItems; i += 3) {
        const std::optional<int> month = ItemNumber(items[i]);
        const std::optional<int> day = ItemNumber(items[i + 1]);
        if (!month || !day || !HolidayTable::InTable(*month, *day)) {
            ++content.skippedOutsideTable;
            continue;
        }
        content.records.push_back({*month, *day, items[i + 2].toString()});
    }
    content.itemsLeftOver = static_cast<int>(items.size() % 3);
    return content;
}
