// Linked with every library of the program in whole, under link-time optimisation with
// -Werror=odr: a type defined differently in two places anywhere in the program fails the
// link, whether or not one program uses both today.
int main() { return 0; }
