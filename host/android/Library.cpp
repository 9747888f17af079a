// The native library the phone's Java host loads: the entry points come from gd_jni.
// This file only gives the shared library a translation unit of its own.
extern "C" int glimmerDashLibraryVersion() {
    return 1;
}
