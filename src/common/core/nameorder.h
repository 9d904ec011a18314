#pragma once

#include <QCollator>

namespace common {

// Names in the order a Chinese reader expects them (by pinyin), for lists sorted only to be read;
// character codes would put 钢管 after 扣件 and 甲 after 乙.
QCollator nameOrder();

} // namespace common
