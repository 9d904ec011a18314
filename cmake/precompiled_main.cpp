// Compiles the precompiled Qt headers that every program and test shares.
int main() {
    return 0;
}
