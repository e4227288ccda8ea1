// The yardstick for a whole run's time: a C++ program that only starts and exits.
int main() { return 0; }
