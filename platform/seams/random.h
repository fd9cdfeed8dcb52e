// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers, reseeded from the time of day; a scripted sequence in tests.
#pragma once

#include <QList>

#include <cstdint>

namespace platform {

// Seeds the generator from the time of day, to the finest tick of the clock.
void reseedFromTime();
void reseed(std::uint64_t seed);
// Uniform in [0, 1) at single precision: 1 itself never comes out.
float next();

// While one lives, next() answers its values in order and reseeding changes nothing.
class RandomSequence
{
public:
    explicit RandomSequence(QList<float> values);
    ~RandomSequence();
    RandomSequence(const RandomSequence &) = delete;
    RandomSequence &operator=(const RandomSequence &) = delete;
    void append(QList<float> more) { values.append(more); }
    qsizetype remaining() const { return values.size() - used; }

private:
    friend float next();
    QList<float> values;
    qsizetype used = 0;
    RandomSequence *previous;
};

} // namespace platform
