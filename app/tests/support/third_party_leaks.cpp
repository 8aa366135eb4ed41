// Leak reports the tests cannot act on. x265, the HEVC encoder behind libheif that the image tests use to
// make HEIC files, keeps per-encoder buffers after the encoder is closed; libdbus, which Qt's X11
// platform opens for the desktop's services, keeps a connection buffer to the end of the process. Our own
// objects are all released.
extern "C" const char* __lsan_default_suppressions() { return "leak:libx265.so\nleak:libdbus-1.so\n"; }
