// Connects std::cin, std::cout and std::cerr to the console through the
// program's own stream buffers, with the conversion each device needs.
#ifndef SNITTPLASSERING_KONSOLL_H
#define SNITTPLASSERING_KONSOLL_H

// Call once, after the locale has been selected.
void koble_til_konsoll();

// Writes out what is pending and reports any input or output lost on the
// way, with its cause, in one line on std::cerr. Returns the exit status:
// 0, or 1 on a fault.
int koble_fra_konsoll();

#endif
