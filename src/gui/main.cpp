// quorvel: the composition root.
#include "QuorvelApp.h"

int main(int argc, char* argv[])
{
    CQuorvelApp app(argc, argv);
    return app.run();
}
