// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: turning the fuzzer's bytes into texts and numbers, and failing
// loudly.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

// The bytes read as UTF-8; malformed sequences become U+FFFD, as a paste would give them.
inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The first eight bytes as a double (missing bytes are zero); the rest is left in data and size.
inline double takeDouble(const uint8_t *&data, size_t &size)
{
    unsigned char bytes[sizeof(double)] = {};
    const size_t n = size < sizeof bytes ? size : sizeof bytes;
    std::memcpy(bytes, data, n);
    data += n;
    size -= n;
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline QByteArray printable(const QString &text)
{
    QByteArray out = text.left(200).toUtf8();
    if (text.size() > 200)
        out += "...";
    return out;
}

// A broken property: says which, and stops so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const char *what, const QString &input, const QString &detail)
{
    std::fprintf(stderr, "property broken: %s\n  input: \"%s\"\n  %s\n", what,
        printable(input).constData(), printable(detail).constData());
    std::abort();
}

} // namespace fuzz
