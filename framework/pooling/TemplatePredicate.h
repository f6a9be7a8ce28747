#pragma once

#include <functional>

namespace GeneralTools::Pooling {

// A test on a candidate template or pooled object of type T; an empty predicate accepts any.
template <class T>
using TemplatePredicate = std::function<bool(T&)>;

}  // namespace GeneralTools::Pooling
