set(HF_tween_SOURCES
  tween/Ease.cpp
  tween/Sequence.cpp
  tween/TransformEffects.cpp
  tween/Tween.cpp
  tween/TweenManager.cpp
  tween/Tweens.cpp
)
