/*
 * Shows an object reference by having the ORB turn it into a string and decoding that string. The
 * constructor and Apply both go through Fill, which clears the earlier results first, so a
 * reference that cannot be read leaves a problem text with no stale profiles beside it.
 */
#include "IorView.h"

#include "RemoteStep.h"

IorView::IorView(CORBA::ORB_ptr orb, CORBA::Object_ptr object)
    : orb_(CORBA::ORB::_duplicate(orb)), object_(CORBA::Object::_duplicate(object)) {
  Fill();
  if (!CORBA::is_nil(orb_.in())) {
    CORBA::String_var text = orb_->object_to_string(object_.in());
    referenceText_ = text.in();
  }
}

void IorView::Fill() {
  repositoryId_.clear();
  profiles_.clear();
  problem_.clear();
  if (CORBA::is_nil(object_.in()) || CORBA::is_nil(orb_.in())) return;
  try {
    CORBA::String_var text = orb_->object_to_string(object_.in());
    IorDecoder::Ior ior = IorDecoder::Decode(text.in());
    repositoryId_ = ior.typeId;
    profiles_ = ior.profiles;
  } catch (const IorDecoder::Malformed& e) {
    problem_ = e.what();
  } catch (const CORBA::Exception& e) {
    problem_ = e._rep_id();
  }
}

bool IorView::Apply(const std::string& text, Operator& op) {
  CORBA::Object_var converted;
  if (!RemoteStep::Command("CORBA::Exception").Run(op, [&] {
        converted = orb_->string_to_object(text.c_str());
      }))
    return false;
  object_ = converted._retn();
  // Keeps the text as it was given, whereas Fill decodes the string the ORB makes from the object.
  referenceText_ = text;
  Fill();
  return true;
}
