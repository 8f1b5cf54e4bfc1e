#pragma once

namespace PelmorOrvia {

class CheckerUtils;
class FeModel;

// The base of the four checkers of a model setup check (mesh, material, solution, loads and
// constraints). It holds what every checker needs: the model under check, the option flag (bit
// 0 of the entry's flags) and the mode the entry was called with, and the utilities the driver
// shares among the checkers. It owns none of them.
//
// Run applies every rule of the checker and reports through ModelCheckLogger, which keeps the
// counts; the two counters Run receives are the driver's and no rule adds to them. A rule that
// cannot read what it needs throws, and the exception leaves the check.
class Checker {
  public:
    Checker(FeModel& model, int flags, int mode, CheckerUtils* utilities);
    virtual ~Checker();
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    virtual int Run(int* warnings, int* errors) = 0;

    FeModel& GetFeModel() const { return *model; }
    CheckerUtils* GetUtils() const { return utilities; }
    int GetOptionFlag() const { return optionFlag; }
    int GetMode() const { return mode; }

  private:
    FeModel* model;
    int optionFlag;
    int mode;
    CheckerUtils* utilities;
};

}  // namespace PelmorOrvia
