#pragma once
// The items of a comma-separated text read as one stream: commas and line ends both end an
// item, so a record may span lines or share one.
#include <QStringView>
#include <vector>

// Item syntax:
//  - Lines end with LF, CR LF or CR. A line of nothing but blanks gives no item; in any other
//    line, n commas separate n + 1 items (a trailing comma gives an empty last item).
//  - Blanks (space, tab) around an item are not part of it.
//  - An item that starts with a double quote is the text up to the next double quote, commas
//    included; without a closing quote it ends at the line end. Text between the closing quote
//    and the next comma is dropped. A double quote inside an unquoted item is an ordinary
//    character.
// The items are views into text.
std::vector<QStringView> SplitItems(QStringView text);
