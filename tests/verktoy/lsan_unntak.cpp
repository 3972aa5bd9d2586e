// Linked into the program in sanitizer builds only. The C library's
// message catalogues, loaded once when a failure line asks for the
// system's reason in the user's language, are kept for the life of the
// process on purpose; LeakSanitizer is told so.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:__argz_add_sep\n";
}

// The tests compare standard error byte for byte.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
