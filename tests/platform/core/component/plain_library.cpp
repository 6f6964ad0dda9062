// A shared library that is no component: it exports none of the four entry points.
extern "C" __attribute__((visibility("default"))) int PlainLibraryAnswer() {
    return 42;
}
