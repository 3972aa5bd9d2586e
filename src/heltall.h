// A whole number in a field of text, by the rules of the placement reader:
// an optional sign, then decimal digits, within the range of int.
#ifndef SNITTPLASSERING_HELTALL_H
#define SNITTPLASSERING_HELTALL_H

#include <string_view>

#include "plassering.h"

// utfall::tall with the value in tall; utfall::ikke_tall for anything but a
// sign and digits, the empty field included; utfall::utenfor for digits
// past int's range, however many.
utfall les_heltall(std::string_view felt, int& tall);

// A sign and digits, of any size.
bool er_heltall(std::string_view felt);

#endif
