// Connects std::cin, std::cout and std::cerr to their devices through the
// program's own stream buffers, with the conversion each device needs.
#ifndef SNITTPLASSERING_STANDARDSTROMMER_H
#define SNITTPLASSERING_STANDARDSTROMMER_H

// Call once, after the locale has been selected.
void koble_til_standardstrommer();

// Writes out and closes standard output, and reports any input or output
// lost on the way, with its cause, in one line on std::cerr. Returns the
// exit status: 0, or 1 on a fault, also one that standard error could not
// tell.
int koble_fra_standardstrommer();

#endif
