// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers, reseeded from the time of day; a scripted sequence in tests.
#include "platform/seams/random.h"

#include "platform/seams/clock.h"

#include <QtGlobal>

#include <random>

namespace platform {

namespace {

std::mt19937 &generator()
{
    static std::mt19937 gen(5489u);
    return gen;
}

RandomSequence *sequence = nullptr;

} // namespace

void reseed(std::uint64_t seed)
{
    std::seed_seq seq { std::uint32_t(seed), std::uint32_t(seed >> 32) };
    generator().seed(seq);
}

void reseedFromTime()
{
    if (sequence)
        return;
    reseed(std::uint64_t(timeOfDay().count()));
}

float next()
{
    if (sequence) {
        if (sequence->used >= sequence->values.size())
            qFatal("RandomSequence: no scripted value left");
        return sequence->values.at(sequence->used++);
    }
    // The top 24 bits make every float of the form k / 2^24, so the value stays below 1.
    return float(generator()() >> 8) * 0x1p-24f;
}

RandomSequence::RandomSequence(QList<float> v)
    : values(std::move(v))
    , previous(sequence)
{
    sequence = this;
}

RandomSequence::~RandomSequence()
{
    sequence = previous;
}

} // namespace platform
