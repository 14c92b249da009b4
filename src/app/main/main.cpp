// Entry point; the desktop runner is being wired up.
int main() { return 0; }
