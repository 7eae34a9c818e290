// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for the format tests: known files joined from parts and changed in
// place, and damaged files beside their intact twins. A damage case makes a
// file that breaks one check of a reader, and the same bytes without that
// damage; the twin must be accepted and the damaged file refused. A case whose
// twin is refused too proves nothing: it could be refused for another reason,
// whatever the check it names.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "base/byte_order.h"
#include "base/guarded_file.h"

namespace br::test {

using Bytes = std::vector<uint8_t>;

struct TwinCase {
    const char* check;                        // what the damage breaks, as the reader checks it
    std::function<Bytes(bool damaged)> make;  // the damaged file, or its intact twin
};

// A case's files made ahead.
inline std::function<Bytes(bool)> either(Bytes twin, Bytes damaged) {
    return [twin = std::move(twin), damaged = std::move(damaged)](bool d) { return d ? damaged : twin; };
}

// accepted(bytes) reads a file and answers whether the reader took it.
template <class Accepted>
void expectTwins(const std::vector<TwinCase>& cases, Accepted accepted) {
    for (const TwinCase& c : cases) {
        EXPECT_TRUE(accepted(c.make(false))) << "the intact twin of: " << c.check;
        EXPECT_FALSE(accepted(c.make(true))) << c.check;
    }
}

inline Bytes withBytes(Bytes b, size_t at, std::initializer_list<uint8_t> bytes) {
    for (uint8_t v : bytes) b.at(at++) = v;
    return b;
}
inline Bytes withBytes(Bytes b, size_t at, const Bytes& bytes) {
    for (uint8_t v : bytes) b.at(at++) = v;
    return b;
}
// b with v stored at `at` by one of the store functions of byte_order.h
// (storeLE16, storeBE32, ...).
template <class T>
Bytes withNumber(Bytes b, size_t at, void (*store)(uint8_t*, T), std::type_identity_t<T> v) {
    b.at(at + sizeof(T) - 1);  // throws when the number would not fit
    store(b.data() + at, v);
    return b;
}
inline Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
inline Bytes cutTo(Bytes b, size_t length) {
    b.resize(length);
    return b;
}

// A number as its four little-endian bytes.
inline Bytes le32(int32_t v) {
    Bytes b(4);
    storeLE32(b.data(), uint32_t(v));
    return b;
}
// A body with the digest trailer made for it.
inline Bytes withTrailer(Bytes body) {
    const size_t length = body.size();
    body.resize(length + TRAILER_SIZE);
    makeIntegrityTrailer(body.data(), int32_t(length), body.data() + length);
    return body;
}

}  // namespace br::test
