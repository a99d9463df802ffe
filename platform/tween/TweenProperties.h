#pragma once
// How the UI shortcuts (Fade, Color, AnchorPos, FillAmount, NormalizedPos,
// MinSize) read and write the value they animate, without the tween module
// knowing the UI types.
//
// Each property is a traits template with a static Get and Set. A type whose
// members have the names below gets them without further work:
//   TweenAlpha<T>              float Alpha() const;               void SetAlpha(float)
//   TweenColor<T>              Color color() const;               void SetColor(Color)
//   TweenAnchoredPosition<T>   Vector2 AnchoredPosition() const;  void SetAnchoredPosition(Vector2)
//   TweenFillAmount<T>         float FillAmount() const;          void SetFillAmount(float)
//   TweenNormalizedPosition<T> Vector2 NormalizedPosition() const; void SetNormalizedPosition(Vector2)
//   TweenMinSize<T>            Vector2 MinSize() const;           void SetMinSize(Vector2)
// A type with other names (or plain fields) specialises the traits next to its
// definition instead, for example:
//   template <> struct TweenFillAmount<Image> {
//       static float Get(const Image& i) { return i.fillAmount; }
//       static void Set(Image& i, float v) { i.fillAmount = v; }
//   };
// The shortcuts also need the type to be an Object, so that the tween targets it
// and dies with it.

#include <concepts>
#include <utility>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Object.h"

namespace platform {

template <class T>
struct TweenAlpha {};
template <class T>
    requires requires(T& t, float v) {
        { std::as_const(t).Alpha() } -> std::convertible_to<float>;
        t.SetAlpha(v);
    }
struct TweenAlpha<T> {
    static float Get(const T& t) { return t.Alpha(); }
    static void Set(T& t, float v) { t.SetAlpha(v); }
};

template <class T>
struct TweenColor {};
template <class T>
    requires requires(T& t, Color v) {
        { std::as_const(t).color() } -> std::convertible_to<Color>;
        t.SetColor(v);
    }
struct TweenColor<T> {
    static Color Get(const T& t) { return t.color(); }
    static void Set(T& t, Color v) { t.SetColor(v); }
};

template <class T>
struct TweenAnchoredPosition {};
template <class T>
    requires requires(T& t, Vector2 v) {
        { std::as_const(t).AnchoredPosition() } -> std::convertible_to<Vector2>;
        t.SetAnchoredPosition(v);
    }
struct TweenAnchoredPosition<T> {
    static Vector2 Get(const T& t) { return t.AnchoredPosition(); }
    static void Set(T& t, Vector2 v) { t.SetAnchoredPosition(v); }
};

template <class T>
struct TweenFillAmount {};
template <class T>
    requires requires(T& t, float v) {
        { std::as_const(t).FillAmount() } -> std::convertible_to<float>;
        t.SetFillAmount(v);
    }
struct TweenFillAmount<T> {
    static float Get(const T& t) { return t.FillAmount(); }
    static void Set(T& t, float v) { t.SetFillAmount(v); }
};

template <class T>
struct TweenNormalizedPosition {};
template <class T>
    requires requires(T& t, Vector2 v) {
        { std::as_const(t).NormalizedPosition() } -> std::convertible_to<Vector2>;
        t.SetNormalizedPosition(v);
    }
struct TweenNormalizedPosition<T> {
    static Vector2 Get(const T& t) { return t.NormalizedPosition(); }
    static void Set(T& t, Vector2 v) { t.SetNormalizedPosition(v); }
};

template <class T>
struct TweenMinSize {};
template <class T>
    requires requires(T& t, Vector2 v) {
        { std::as_const(t).MinSize() } -> std::convertible_to<Vector2>;
        t.SetMinSize(v);
    }
struct TweenMinSize<T> {
    static Vector2 Get(const T& t) { return t.MinSize(); }
    static void Set(T& t, Vector2 v) { t.SetMinSize(v); }
};

// T is an Object whose traits P<T> read a V and write it.
template <template <class> class P, class T, class V>
concept TweenProperty = std::derived_from<T, Object> && requires(T& t, V v) {
    { P<T>::Get(std::as_const(t)) } -> std::convertible_to<V>;
    P<T>::Set(t, v);
};

}  // namespace platform
