#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps tables in its globals for good. Were it unloaded with the window, the leak check
// would take them for lost, so under the sanitizer no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The sanitizer's own record of the thread-local blocks of loaded libraries falls out of step with this C
// library's, and the leak check at exit then now and then crashes while reading it. Without that record
// the blocks are still reached, through each thread's thread-local area, so no leak goes unseen.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
