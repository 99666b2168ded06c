// The error a registry read raises; the program's standard handler shows its text.
#pragma once
#include <stdexcept>
#include <string>

namespace pb {

class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pb
