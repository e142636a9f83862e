// A program that does nothing; the build gives it a version of its own (10.0.12.3) for the
// version reader's tests.
int main() { return 0; }
