// Compiles the precompiled Qt headers that the programs, or the tests, share.
int main() {
    return 0;
}
