// What a parameters page asks of the dialog that hosts it: bringing a page forward and
// which page is shown. The parameters dialog and the collection dialog implement it.
#pragma once

class ParamHost {
 public:
  virtual ~ParamHost() = default;
  // Shows page n (0, 1, 2) in place of the visible one.
  virtual void ShowParam(int n) = 0;
  // The visible page (StranicaParam).
  virtual int Stranica() const = 0;
  // The test type chosen on page 1 (0 training); the collection dialog sets training tests.
  virtual int TypeIndex() const { return 0; }
  // Page 1 chose test type `type`: the host shows that type's caption list.
  virtual void TypeChosen(int type) {}
};
