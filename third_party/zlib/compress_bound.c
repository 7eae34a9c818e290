/* compressBound from zlib 1.2.13's compress.c, alone: the rest of that file
 * needs deflate, which the web build leaves out. The sprite package loader
 * uses it to refuse a compressed length no zlib stream can have.
 * Copyright (C) 1995-2005, 2014, 2016 Jean-loup Gailly, Mark Adler
 * For conditions of distribution and use, see copyright notice in zlib.h
 */
#define ZLIB_INTERNAL
#include "zlib.h"

uLong ZEXPORT compressBound(uLong sourceLen) {
    return sourceLen + (sourceLen >> 12) + (sourceLen >> 14) + (sourceLen >> 25) + 13;
}
