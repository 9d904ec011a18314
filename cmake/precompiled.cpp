// Compiles the precompiled Qt headers that every library of the program shares.
