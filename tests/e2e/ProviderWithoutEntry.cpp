// A library of the password provider's name that lacks its entry point.
extern "C" int ProviderVersion() {
    return 1;
}
