// Dravelo: flash cards of everyday Spanish phrases.
#include "platform/run_program.h"

int main() {
    return dravelo::run_program();
}
