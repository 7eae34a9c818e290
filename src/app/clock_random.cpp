// Clock, pacing values, the generator and numeric helpers: see clock_random.h.
#include "app/clock_random.h"

#include "base/platform_services.h"

namespace br {

namespace {

uint32_t startTick = 0;
int16_t framesPerSecond = 65;
// This value holds until the first setFrameRate; it is not the quotient that call would compute,
// since 950 / 65 gives 14.
int32_t period = 15;

struct Ranmar {
    float u[97];
    float c, cd, cm;
    int32_t i97, j97;
};

Ranmar generator;

struct SeedAtStart {
    // Seeds the generator during static initialisation, so numbers can be drawn before anyone
    // calls seedRandom. With the table and carry still zero, randomUnit would return 0 every time.
    SeedAtStart() { seedRandom(1); }
} seedAtStart;

}  // namespace

void setStartTick(uint32_t tick) { startTick = tick; }
// Unsigned subtraction stays right when the tick counter wraps: a start of 0xFFFFFFF0 and a tick
// of 0x10 give 32 ms.
uint32_t millisecondsSinceStart() { return services().tickCount() - startTick; }
uint32_t secondsSinceStart() { return millisecondsSinceStart() / 1000u; }

void sleepMilliseconds(uint32_t ms) {
    // A negative wait turned into uint32_t becomes huge and is dropped here too.
    if (ms < 300000u) services().sleep(ms);
}

void setFrameRate(int16_t rate) {
    framesPerSecond = rate;
    // The two special values are kept as the period itself, for the main loop to recognise. Other
    // rates go through whole-number division, so 32 gives 950 / 32 = 29 ms, and 0 is handled apart
    // to avoid dividing by it.
    if (rate == FRAME_PERIOD_UNPACED || rate == FRAME_PERIOD_QUIT_AFTER_FRAME)
        period = rate;
    else
        period = rate == 0 ? 2000 : 950 / rate;
}

int16_t frameRate() { return framesPerSecond; }
int32_t framePeriod() { return period; }

// Seeds from 0 to 32000 stay as they are; others move by multiples of 32000, so 32001 becomes 1
// and -1 becomes 31999. The sum is done in 64 bits because the steps could overflow near the ends
// of the int32_t range.
void seedRandom(int32_t seed) {
    int64_t s = seed;
    if (s < 0) {
        uint32_t q = (uint32_t(-1) - uint32_t(seed)) / 32000u;  // (-1 - s) / 32000, unsigned
        s += 32000 * (int64_t(q) + 1);
    } else if (s > 32000) {
        uint32_t q = uint32_t(seed - 32001) / 32000u;
        s -= 32000 * (int64_t(q) + 1);
    }
    seedRandomPair(int32_t(s), int32_t(32000 - s));
}

void seedRandomPair(int32_t ij, int32_t kl) {
    int32_t i = (ij / 177) % 177 + 2;
    int32_t j = ij % 177 + 2;
    int32_t k = (kl / 169) % 178 + 1;
    int32_t l = kl % 169;
    for (float& un : generator.u) {
        float sum = 0.0f, t = 0.5f;
        // Each entry is built from 24 bits, the first worth one half, which a float holds exactly.
        for (int bit = 0; bit < 24; ++bit) {
            int32_t m = (((i * j) % 179) * k) % 179;
            i = j;
            j = k;
            k = m;
            l = (53 * l + 1) % 169;
            if ((l * m) % 64 >= 32) sum += t;
            t *= 0.5f;
        }
        un = sum;
    }
    generator.c = 362436.0f / 16777216.0f;
    generator.cd = 7654321.0f / 16777216.0f;
    generator.cm = 16777213.0f / 16777216.0f;
    // The two indices start 64 apart and step down together, wrapping at 0; that fixed lag is part
    // of the generator, so neither may move alone.
    generator.i97 = 96;
    generator.j97 = 32;
}

float randomUnit() {
    Ranmar& g = generator;
    float uni = g.u[g.i97] - g.u[g.j97];
    if (uni < 0.0f) uni += 1.0f;
    // The difference is stored before the carry term is taken off, so the table never contains the
    // returned value's second subtraction.
    g.u[g.i97] = uni;
    if (--g.i97 < 0) g.i97 = 96;
    if (--g.j97 < 0) g.j97 = 96;
    g.c -= g.cd;
    if (g.c < 0.0f) g.c += g.cm;
    uni -= g.c;
    if (uni < 0.0f) uni += 1.0f;
    return uni;
}

int32_t randomRange(int32_t a, int32_t b) {
    float v = randomUnit() * float((b - a) + 1) + float(a);
    // Adding a can round up to b + 1: for 1000 to 1001, the largest unit value gives 1002 in
    // single precision, and this brings it back to 1001.
    if (v > float(b)) return b;
    return int32_t(v);
}

int32_t randomBelow(int32_t n) {
    uint32_t v = uint32_t(randomUnit() * float(uint32_t(n)));
    // Guards against the product rounding up to n. With n = 0 it returns -1, so callers that use
    // the result as an index need n of at least 1.
    if (v == uint32_t(n)) return n - 1;
    return int32_t(v);
}

int32_t clampValue(int32_t value, int32_t low, int32_t high) {
    if (value > high) return high;
    if (value < low) return low;
    return value;
}
int32_t minValue(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t maxValue(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t absValue(int32_t value) { return value < 0 ? -value : value; }
// Zero counts as positive, so the result is never 0.
int32_t signOf(int32_t value) { return value < 0 ? -1 : 1; }
// Compared with 0 and not 1, because -3 % 2 is -1.
bool isOdd(int32_t value) { return value % 2 != 0; }

}  // namespace br
