// Entry point of the plovets executable.
int main() { return 0; }
