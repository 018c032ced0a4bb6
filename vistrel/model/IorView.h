#pragma once
#include <omniORB4/CORBA.h>

#include <string>
#include <vector>

#include "IorDecoder.h"
#include "Operator.h"

// What the View IOR dialog shows of one object reference: its string, its type id and its
// profiles. Apply takes a new reference string typed by the operator.
class IorView {
 public:
  IorView(CORBA::ORB_ptr orb, CORBA::Object_ptr object);

  CORBA::Object_ptr object() const { return object_.in(); }
  const std::string& referenceText() const { return referenceText_; }
  const std::string& repositoryId() const { return repositoryId_; }
  const std::vector<IorDecoder::Profile>& profiles() const { return profiles_; }
  // Why the reference could not be read (empty when it could).
  const std::string& problem() const { return problem_; }

  // Converts the text; on success shows that object, on failure shows the exception's
  // repository id ("CORBA::Exception") and keeps what was shown.
  bool Apply(const std::string& text, Operator& op);

 private:
  void Fill();

  CORBA::ORB_var orb_;
  CORBA::Object_var object_;
  std::string referenceText_;
  std::string repositoryId_;
  std::vector<IorDecoder::Profile> profiles_;
  std::string problem_;
};
