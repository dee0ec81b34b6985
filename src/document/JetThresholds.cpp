/*
 * Steps one threshold and drags the others along so that order and gaps hold afterwards.
 * StepJetThreshold turns the step count into rpm and picks the Chain method for the threshold and
 * direction. Chain holds references, so what its methods write lands directly in the caller's
 * array. A step that reaches a neighbour pushes it on to 50 rpm away; one that passes an end of
 * the range stops there.
 */
#include "JetThresholds.h"

namespace {

constexpr int kStep = 50;
constexpr int kLowest = 550;

struct Chain
{
    int& v1;
    int& v2;
    int& v3;
    int& v4;
    int M;

    bool windowBSet() const { return v3 != 0 || v4 != 0; }

    void setAll(int a, int b, int c, int d)
    {
        v1 = a;
        v2 = b;
        v3 = c;
        v4 = d;
    }

    // Makes room above v2 for window B, pushed below the top when needed.
    void createWindowB()
    {
        // Window B needs 100 rpm above v2. With M 10000, a window A of 9900 to 9950 becomes 9850
        // to 9900, and window B gets 9950 to 10000.
        if (v2 > M - 100) {
            v2 = M - 100;
            v3 = M - 50;
            v4 = M;
            if (v1 >= M - 100)
                v1 = M - 150;
        } else {
            v3 = v2 + kStep;
            v4 = v3 + kStep;
        }
    }

    void pushUpFromV2()
    {
        // 2100, 2100, 2150 in v2 to v4 becomes 2100, 2150, 2200. The callers keep v2 at M - 100 or
        // below, so v4 cannot pass M here.
        if (v2 >= v3) {
            v3 = v2 + kStep;
            if (v3 >= v4)
                v4 = v3 + kStep;
        }
    }

    void v1Up(int s)
    {
        const int t = v1 + s;
        if (!windowBSet()) {
            if (t >= M) {
                v2 = M;
                v1 = M - kStep;
            } else if (t < v2) {
                v1 = t;
            } else if (v1 == 0) {
                // From unset, one step of 50 would land far below the lowest rpm, so the window
                // starts at 550 to 600 instead.
                v1 = kLowest;
                v2 = kLowest + kStep;
            } else {
                v1 = t;
                v2 = t + kStep;
            }
        } else if (t >= M - 100) {
            // Three thresholds must still fit above v1, so it stops at M - 150 with the others
            // packed up to M.
            setAll(M - 150, M - 100, M - 50, M);
        } else {
            v1 = t;
            if (v1 >= v2) {
                v2 = v1 + kStep;
                pushUpFromV2();
            }
        }
    }

    void v1Down(int s)
    {
        // An unset v1 takes this way too: 0 - 50 is below 550, so a step down also starts window A
        // at 550 to 600.
        v1 += s;
        if (v1 < kLowest) {
            v1 = kLowest;
            if (v2 <= kLowest)
                v2 = kLowest + kStep;
        }
    }

    void v2Up(int s)
    {
        if (!windowBSet()) {
            if (v2 == 0) {
                v1 = kLowest;
                v2 = kLowest + kStep;
            } else {
                v2 += s;
            }
            if (v2 > M)
                v2 = M;
            return;
        }
        const int t = v2 + s;
        if (t < M - kStep) {
            v2 = t;
            pushUpFromV2();
        } else {
            v2 = M - 100;
            v3 = M - 50;
            v4 = M;
        }
    }

    void v2Down(int s)
    {
        v2 += s;
        if (v2 < kLowest + kStep) {
            v1 = kLowest;
            v2 = kLowest + kStep;
        } else if (v1 >= v2) {
            v1 = v2 - kStep;
        }
    }

    void v3Up(int s)
    {
        // Window B cannot exist without window A above which to place it.
        if (v2 == 0)
            return;
        if (!windowBSet()) {
            createWindowB();
            return;
        }
        v3 += s;
        if (v3 > M - kStep) {
            v3 = M - kStep;
            v4 = M;
        } else if (v3 >= v4) {
            v4 = v3 + kStep;
        }
    }

    void v3Down(int s)
    {
        if (v2 == 0)
            return;
        if (v3 == 0) {
            createWindowB();
            return;
        }
        const int t = v3 + s;
        // 650 is the lowest v3 with two thresholds 50 rpm apart beneath it, from 550 up. v4 lies
        // above v3 already and stays.
        if (t < 650) {
            v1 = kLowest;
            v2 = 600;
            v3 = 650;
            return;
        }
        v3 = t;
        if (v3 <= v2)
            v2 = v3 - kStep;
        if (v2 <= v1)
            v1 = v2 - kStep;
    }

    void v4Up(int s)
    {
        if (v2 == 0)
            return;
        if (v3 == 0) {
            if (v2 > M - 100) {
                v2 = M - 100;
                v3 = M - 50;
                v4 = M;
                if (v1 >= v2)
                    v1 = v2 - kStep;
            } else {
                v3 = v2 + kStep;
                v4 = v3 + kStep;
            }
            return;
        }
        v4 += s;
        if (v4 > M)
            v4 = M;
    }

    void v4Down(int s)
    {
        if (v2 == 0 || v3 == 0)
            return;
        v4 += s;
        if (v4 < 700) {
            setAll(kLowest, 600, 650, 700);
            return;
        }
        // The push runs from the top down, as each comparison needs the neighbour already moved:
        // 1850, 1900, 1950, 2000 with v4 one step down ends as 1800, 1850, 1900, 1950.
        if (v3 >= v4)
            v3 = v4 - kStep;
        if (v2 >= v3)
            v2 = v3 - kStep;
        if (v1 >= v2)
            v1 = v2 - kStep;
    }
};

} // namespace

void StepJetThreshold(JetThresholds& t, int which, int delta, int maxRpm)
{
    // A delta of 0 must stop here: it would count as down, and v1Down or v2Down would turn an
    // unset window into 550 to 600.
    if (delta == 0 || which < 0 || which > 3)
        return;
    Chain chain{t[0], t[1], t[2], t[3], maxRpm};
    const int s = kStep * delta;
    const bool up = delta > 0;
    switch (which) {
    case 0:
        up ? chain.v1Up(s) : chain.v1Down(s);
        break;
    case 1:
        up ? chain.v2Up(s) : chain.v2Down(s);
        break;
    case 2:
        up ? chain.v3Up(s) : chain.v3Down(s);
        break;
    case 3:
        up ? chain.v4Up(s) : chain.v4Down(s);
        break;
    }
}
