#pragma once

#include <QByteArray>

namespace pu::store {

// One field of a dBASE table: its name as stored (10 bytes at most), its type ('C' text,
// 'N' or 'F' number, 'L' logical; other types are carried along but not interpreted), its
// width in bytes, its decimals and its offset within a record (the deletion flag is byte 0).
struct DbfField
{
    QByteArray name;
    char type = 'C';
    int width = 1;
    int decimals = 0;
    int offset = 0;
};

} // namespace pu::store
