#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps tables in its globals for good. Were it unloaded with the window, the leak check
// would take them for lost, so under the sanitizer no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
