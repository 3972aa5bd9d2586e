// The text a program holds inside, between the decoder and the encoder:
// the dialogue's Windows-1252, or UTF-8, which keeps every character.
#ifndef SNITTPLASSERING_TEKSTFORM_H
#define SNITTPLASSERING_TEKSTFORM_H

#include <cstddef>

enum class tekstform {
  cp1252,  // a byte a character; what it lacks is ukjent_tegn (cp1252.h)
  utf8,    // valid UTF-8; invalid input is U+FFFD
};

// The most bytes of text one byte of input can become: a Windows-1252
// byte, or half a UTF-16 unit, is up to three bytes of UTF-8.
constexpr std::size_t bytes_per_byte(tekstform f) {
  return f == tekstform::utf8 ? 3 : 1;
}

#endif
