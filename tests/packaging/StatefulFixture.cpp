// What the library must never hold: writable global data, and a static
// constructor. Shows that the check of the library would see them.
int fixtureCounter = 1;
static int fixtureZeroed;

struct FixtureStarter {
    FixtureStarter() { fixtureZeroed = ++fixtureCounter; }
};
FixtureStarter fixtureStarter;

int FixtureState() { return fixtureCounter + fixtureZeroed; }
